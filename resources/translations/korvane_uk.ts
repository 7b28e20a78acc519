<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>Системний рушій транскрипції, що працює локально. У реальному часі, з низьким енергоспоживанням, підтримується системою.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>Parakeet v3 від NVIDIA, донавчена компанією Moondream для вищої точності в усіх 25 мовах за тієї самої швидкості.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>Найновіше покоління потокового розпізнавання мовлення від NVIDIA з автоматичним визначенням мови та високою точністю для понад 100 мов.</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>Швидке й легке багатомовне розпізнавання мовлення з визначенням емоцій у голосі та звукових подій. Чудова якість як на свій розмір.</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Багатомовна</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>Англійська й ще 24 європейські мови</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632 МБ</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>Багатомовна (понад 100 мов)</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670 МБ</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>Китайська, англійська, японська, корейська, кантонська</translation>
    </message>
    <message>
        <source>≈ 1.5 GB</source>
        <translation>≈ 1,5 ГБ</translation>
    </message>
</context>
<context>
    <name>AboutCard</name>
    <message>
        <source>Version {} ({})</source>
        <translation>Версія {} ({})</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>Версія Korvane {} готова до встановлення.</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>Перевірено: {}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>ШІ</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>Диктуйте, перекладайте й виправляйте текст у будь-якій програмі</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Асистент для дзвінків, нотаток зустрічей і чату</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Повсякденні інструменти вгорі екрана</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Нотатки зустрічей</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
</context>
<context>
    <name>AboutProduct</name>
    <message>
        <source>© 2026 Korvane. All rights reserved.</source>
        <translation>© 2026 Korvane. Усі права захищено.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>Говоріть усюди, де можна друкувати. Отримуйте допомогу під час будь-якого дзвінка. Тримайте повсякденні інструменти вгорі екрана.</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>Мовлення розпізнається на цьому комп’ютері. Ваш голос ніколи не вивантажується.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>Скопіювати версію та відомості про систему для служби підтримки</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>Відомості про конфіденційність…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Умови</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>Відомості про конфіденційність</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>Про Korvane</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>Моделі розпізнавання мовлення</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Завантажуються у версіях, конвертованих Tamberforge, і працюють повністю на цьому комп’ютері. Кожна зберігає власну ліцензію.</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>На основі {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>Мовні моделі</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Завантажуються як квантизації GGUF, опубліковані Unsloth, і працюють повністю на цьому комп’ютері. Кожна зберігає власну ліцензію.</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Версія {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>Компоненти з відкритим кодом</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Переглянути ліцензію</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>Щоб чути вас.</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>Для скорочення й щоб друкувати за вас.</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>Щоб відновлювати буфер обміну після вставлення.</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>Щоб чути іншу сторону дзвінка.</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>Для знімків екрана, записів і щоб показувати ШІ ваш екран.</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>Щоб пов’язувати записи із зустрічами й пропонувати їх записати.</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>Для банера, коли таймер спрацює.</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>Недоступно на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Мікрофон не знайдено.</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio не надає монітора виходу, який можна слухати.</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>Теку календаря не знайдено.</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>На шині сеансу не працює жоден сервер сповіщень.</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Локальна модель не бачить знімків екрана. Виберіть у Налаштуваннях віддалену модель для зображень.</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>У буфері обміну немає зображення.</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>Немає відповіді: локальну модель ще не завантажено.</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>Завантаження локальної моделі. Коли воно завершиться, надішліть питання ще раз.</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>До {count, plural, one {# зображення} few {# зображень} many {# зображень} other {# зображення}} на запитання.</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>Зупинити генерування — нічого не буде збережено</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповісти</translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation>Запропонована відповідь</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Попередня відповідь</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Наступна відповідь</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Поставте уточнювальне питання…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>Уточнювальне питання</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Запитати про цю відповідь</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>Відповідь моделі {}</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>Відповісти на останнє запитання</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Копіювати цю відповідь</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>Режим «Авто» увімкнено — відповідь з’являється тут щоразу, коли співрозмовник ставить запитання.</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>Натисніть «Відповісти», щоб отримати запропоновану відповідь на останнє запитання.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Обмірковування…</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>Копіювати код</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Вийти з компактного режиму</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>Відповідь зупинено.</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>Що на цьому зображенні?</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>Що на цих зображеннях?</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>Ще нічого не сказано.</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>Підготовка розпізнавання мовлення…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>Не вдалося запустити розпізнавання мовлення. Перевірте мову асистента в Налаштуваннях і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Завантаження моделі мовлення…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>Транскрибовано мовою: {} — тією, з якою режим {} почав прослуховування. Відповіді й далі використовують мову цієї вкладки.</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>Асистентові потрібен доступ до мікрофона.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>Не вдалося завантажити модель мовлення. Перевірте з’єднання з інтернетом і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>Не вдалося запустити мікрофон.</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>Системного звуку поки немає — повторна спроба. Ваш мікрофон працює. Перевірте налаштування звуку цього комп’ютера.</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>Нотатки · {} · {} · остання частина</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>Нотатки · {} · {} · увесь сеанс</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>Ця зустріч довша, ніж може охопити один набір нотаток, — вони описують її останній відрізок. Віддалена модель охоплює значно більше.</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>Ця зустріч довша, ніж може охопити один прохід, — тут охоплено її останній відрізок. Модель із більшим контекстним вікном охоплює значно більше.</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>Визначення типу сеансу…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Модель на пристрої не бачить знімків екрана. Виберіть у Налаштуваннях віддалену модель, що розпізнає зображення, для помічника.</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>Не вдалося намалювати цю діаграму</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Діаграма</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>Показати діаграму</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Показати код</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Копіювати код</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>Відкрити в повному розмірі</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>Малювання діаграми…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>Без мітки</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>Показати всі сеанси</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>Сеанси, які ви ще не віднесли до серії</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>Мітка має містити принаймні одну літеру, цифру або символ.</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Індиго</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Рожевий</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation>Показати менше серій</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>Показати інші серії</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>Мітки</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>Кожна вкладка має власні серії. Перейменування на назву серії, яка вже є на вкладці, об’єднує обидві; вилучення мітки лише відв’язує від неї сеанси — нічого із записаного не видаляється.</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>Міток ще немає</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>Позначте сеанс міткою в панелі асистента — дейлі, рефайнмент, загальні збори — і серія з’явиться тут.</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>Показати, що ця серія ще має зробити</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>Видалити цю мітку?</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>Самі сеанси залишаються — вони лише перестають належати до цієї серії.</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>Прочитано {read, number} з {count, plural, one {# зустрічі} few {# зустрічей} many {# зустрічей} other {# зустрічі}} — в інших не було заголовка завдань, який вдалося б розпізнати.</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>У цій серії немає відкритих завдань.</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, one {# сеанс} few {# сеанси} many {# сеансів} other {# сеансу}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>Назва серії</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Новий сеанс</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Вибрано: {}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>Позначити ці сеанси міткою</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Позначити цей сеанс міткою</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>Фільтрувати або створити…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>Створити «{}»</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>Вилучити цю серію з усіх вибраних сеансів</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>Віднести всі вибрані сеанси до цієї серії</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>Вилучити цей сеанс із цієї серії</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Віднести цей сеанс до цієї серії</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>Сеанс може належати щонайбільше до {count, plural, one {# серії} few {# серій} many {# серій} other {# серії}}.</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>Пропущено: {left, number} — уже в {count, plural, one {# серії} few {# серіях} many {# серіях} other {# серії}}.</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>Мова розмови</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>Прослуховування</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>Повний протокол</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Стенограма</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Розділи</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>Підсумок, рішення й завдання — результат сеансу</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>Увесь сеанс як документ, по порядку — кожен пункт, аргумент і число, приблизно втричі коротше</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>Усе, що було сказано, очищене й читабельне, тією мовою, якою це прозвучало</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>Хронологія сеансу: що й коли обговорювали, з часом</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>Підсумувати зустріч — результат: підсумок, рішення й завдання</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>Викласти весь сеанс як документ у порядку подій</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>Очистити все сказане й зробити з нього читабельну стенограму</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>Скласти хронологію сеансу: що й коли обговорювали</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Написання нотаток…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>Написання протоколу…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>Очищення стенограми…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>Пошук розділів…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>Читання зустрічі… частина {}</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>Написання протоколу… частина {}</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>Очищення стенограми… частина {}</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>Пошук розділів… частина {}</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · остання частина</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · увесь сеанс</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Нотатки зустрічей</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>Назвіть дзвінок, який у вас буває часто, — інтерв’ю з клієнтами, співбесіди з кандидатами, — і кожен такий дзвінок легко знайти як серію.</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>Назвіть регулярну зустріч — дейлі, рефайнмент, загальні збори — і кожну таку зустріч легко знайти як серію.</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>Назвіть тип чату, до якого ви постійно повертаєтеся, — розбір помилок, планування випусків, — і кожен такий чат легко знайти як серію.</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>Напр., Інтерв’ю з клієнтами</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>Напр., Щоденний стендап</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>Напр., Розбір помилок</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Керувати моделями…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>Розмір тексту</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Нова розмова</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Вийти з компактного режиму</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Компактний режим</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Показати розмову</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Сховати розмову</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>Скинути розкладку панелі</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Копіювати стенограму</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>Подробиці сеансу…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Керувати моделями…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Налаштування асистента…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Менший текст відповіді</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Більший текст відповіді</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Скинути розмір тексту відповіді</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Зустріч</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Лекція або доповідь</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Розмова віч-на-віч</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Інтерв’ю</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Продаж або дзвінок клієнтові</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation>Відповісти</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Почати або зупинити прослуховування</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Захопити екран</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Нова розмова</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>Позначити сеанс міткою</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Копіювати відповідь</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Попередня відповідь</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Наступна відповідь</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Компактний режим</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>Показати або сховати сеанси</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>Показати або сховати розмову</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>Закрити панель</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Більший текст відповіді</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Менший текст відповіді</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Скинути розмір тексту відповіді</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>Показати або сховати список сеансів</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>Підготовка сеансу — сценарій, хто ви і додатковий контекст для цього сеансу</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>Модель для цього режиму</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>Мова розмови</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>Відповідати автоматично, коли співрозмовник ставить питання</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Мікрофон увімкнено</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Сховати розмову</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Показати розмову</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Ваш голос не транскрибується — клацніть, щоб увімкнути мікрофон</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Ваш голос транскрибується — клацніть, щоб вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Копіювати цю відповідь</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Вийти з компактного режиму</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>Коротше</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>Простіше</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>За темами</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>Лист-підсумок</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>Ключові терміни</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>Матеріал для навчання</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>Скоротити це</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>Розширити це, додавши подробиць</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>Додати до цієї відповіді конкретний приклад</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>Переформулювати цю відповідь простішою мовою</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>Залишити лише завдання з відповідальними й термінами</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>Упорядкувати нотатки під окремим заголовком для кожної теми</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>Переписати нотатки як лист-підсумок учасникам</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>Залишити лише терміни та їхні визначення</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>Перетворити нотатки на матеріал для повторення</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>Загальна допомога</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>Співбесіда</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>Робоча зустріч</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>Дзвінок із продажу</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Підтримка клієнтів</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>Іспит або сертифікація</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>Запитання після презентації</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Вилучити знімок екрана</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>Знайдено в стенограмі: {}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>Знайдено у відповіді: {}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>Знайдено в шаблоні: {}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>Вилучена модель</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>Написання нотаток скасовано.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Співрозмовники</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Мітки</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Запитання</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>Сеанси</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Експортувати…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Шукати сеанси</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>Сеансів ще немає</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>Тут з’являються розмови з асистентом, щоб ви могли згодом повернутися до питань і відповідей.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>Очистити всі сеанси асистента?</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>Це остаточно видалить із цього комп’ютера всі збережені сеанси асистента.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>Не вдалося експортувати сеанси</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Сеанси зберігаються, доки ви їх не видалите. Сеанс триває від одного очищення панелі асистента до наступного.</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Сеанси зберігаються протягом вибраного вище часу. Сеанс триває від одного очищення панелі асистента до наступного.</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>Експортовано {count, plural, one {# сеанс} few {# сеанси} many {# сеансів} other {# сеансу}} у {file}.</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Жоден сеанс не відповідає «{}».</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Сеанси асистента Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Зустріч без назви</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>Сеанс без назви</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 днів</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 днів</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 рік</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Завжди</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>Зберігати сеанси протягом</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>Видалити старіші сеанси зараз?</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>Збережені сеанси, якими не користувалися протягом вибраного часу, буде видалено зараз разом зі знімками екрана. Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Видалити сеанси</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>Відлік від останнього використання сеансу. Сеанс із вичерпаним терміном видаляється разом зі знімками екрана, але ніколи — поки він відкритий або записується.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Співрозмовники</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Сховати розмову</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Показати розмову</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>Припинити вибір сеансів</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>Виберіть кілька сеансів, щоб позначити їх міткою або видалити, — або натисніть і втримуйте один у списку</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Новий сеанс</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>Зберегти поточну розмову й почати нову</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Шукати сеанси</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>Сеансів ще немає — розмови з’являтимуться тут, коли ви користуватиметеся асистентом.</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>Кожен сеанс на цій вкладці має мітку.</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>Збереження сеансів вимкнено — нові розмови не зберігаються. Увімкніть його в розділі Налаштування ▸ Асистент ШІ.</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Вибрано: {}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>Видалено: {}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>Знайдено в стенограмі: </translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>Знайдено у відповіді: </translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>Знайдено в шаблоні: </translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Жоден сеанс не відповідає «{}».</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>Жоден сеанс без мітки не відповідає «{}».</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>Поки що нічого не має мітки «{}».</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>Позначити всі сеанси, показані в списку</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Жодного</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>Зняти позначку з усіх сеансів</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Мітки…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>Видалити вибрані сеанси?</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>Сеанс, який ще записується, буде збережено.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>Повернути ці сеанси</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>Відхилити пропозицію</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Цю модель потрібно налаштувати перед використанням.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Локальну модель ще не завантажено.</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Гості: </translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>Отримуйте допомогу наживо під час дзвінків і співбесід або ведіть нотатки зустрічей. Асистент транскрибує розмову в реальному часі — Допомога підказує у своїй панелі, що сказати, а Нотатки зустрічей записують підсумок, рішення й завдання на сторінці Зустрічі на Острові. Звичайна розмова з моделлю — це Чат, теж на Острові.</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>Відкрийте Допомогу командою «Показати Асистента ШІ» в меню піктограми в лотку. Ваші зустрічі — на сторінці Зустрічі на Острові.</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Моделі</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>Кожен режим має власну модель — локальну або одну з ваших моделей із розділу Моделі рушіїв. Більша віддалена модель дає помітно кращі відповіді й справляється з довшими розмовами; для знімків екрана потрібна віддалена модель, що працює із зображеннями. Перемикати моделі можна й на панелі інструментів асистента.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Нотатки зустрічей</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Чат на Острові</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Шаблони сеансів</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>Шаблон описує асистентові сеанс: тип розмови, вашу роль у ній і будь-який додатковий контекст. Виберіть його в панелі асистента — його поля стануть частиною інструкцій асистента. Сеанси працюють і без шаблону.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>Додати шаблон…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>Нові зустрічі починаються з</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>Усіх, крім вас, записано одним каналом, тож стенограма не розрізняє голосів. Лише імена учасників дають змогу вказати, хто відповідає за завдання, — нотатки використовують ім’я, тільки коли його справді назвали на зустрічі, а інакше пишуть «Не призначено». Потім кожна зустріч зберігає власну копію цієї підготовки: змініть її для однієї зустрічі на її вкладці Підготовка на сторінці Зустрічі на Острові, і всі інші зустрічі залишаться такими, як їх записано.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Результат зустрічі</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Форма нотаток</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Регулярна серія</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>Напр., Щоденний стендап</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Хто ще на зустрічі</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>Напр., Maya (PM), Jonas (бекенд), Lea (дизайн)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Хто ви</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>Напр., Продакт-менеджер у команді Платежів</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Проєкт, порядок денний, назви продуктів чи команд, які розпізнавання часто перекручує.</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Джерела звуку</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>Ваш голос записується з мікрофона вище. Інші учасники записуються з аудіовиходу цього комп’ютера — виберіть пристрій, на якому ви справді чуєте дзвінок (напр., навушники), або залиште Як у системі, щоб стежити за поточним виходом. Усі три налаштування застосуються наступного разу, коли ви почнете прослуховування.</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Ваш голос (мікрофон)</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>Інші люди (системний звук)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Придушення відлуння динаміків</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>Призупиняє мікрофон, коли з динаміків звучить інша сторона, щоб її не транскрибувало вдруге. Поки це діє, ваше мовлення поверх співрозмовника не вловлюється; з навушниками це не потрібно.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>Кожен режим прослуховування транскрибує мовлення й пише результат власною мовою, незалежно від того, якою мовою говорять, — автоматичного визначення немає. Чат просто використовує мову, якою ви пишете.</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Автоматичний режим</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>Питання визначаються за пунктуацією стенограми. Перемикати це можна й у панелі кнопкою Авто. Кожна автоматична відповідь запускає рушій асистента, тож це витрачає більше заряду батареї або кредитів API.</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Відповідати на питання автоматично</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>Коли співрозмовник ставить питання, асистент сам пропонує відповідь — не треба натискати Відповісти.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Історія сеансів</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Зберігати сеанси асистента</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>Стенограми, відповіді та захоплені знімки екрана зберігаються лише на цьому комп’ютері й видаляються разом із сеансом.</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Непрозорість вікна</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>Збережені сеанси можна переглядати й очищати в розділі «Історія».</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>Відкрити історію</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>Подробиці сеансу</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Сценарій</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Хто ви</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>Напр., Старший Java-розробник, 8 років у бекенді</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Додатковий контекст</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>Ці подробиці впливають на відповіді асистента лише в цьому сеансі. Збережіть підготовку для повторного використання як шаблон у розділі Налаштування ▸ Асистент ШІ.</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>Керувати шаблонами…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Без шаблону</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>Напр., Співбесіди з Java</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Сценарій</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Регулярна серія</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>Сеанси, розпочаті з цього шаблону, автоматично отримують цю мітку, тож навіть за рік їх легко знайти як одну серію. Залиште порожнім для одноразового сеансу.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>Напр., Щоденний стендап</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Хто ви</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>Асистент відповідає з огляду на цей профіль — досвід, навички й погляд.</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>Напр., Старший Java-розробник, 8 років у бекенді</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>Інші учасники</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>Усіх, крім вас, записано одним каналом, тож стенограма не розрізняє голосів. Лише імена людей тут дають асистентові змогу розрізняти їх у тому, що він пише.</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>Напр., Priya (PM), Tom (бекенд), Lena (дизайн)</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Додатковий контекст</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>Усе інше, що асистент має знати чи робити, — компанія, посада, теми, які слід підкреслити чи оминути. Стає частиною інструкцій асистента.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Новий шаблон</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Змінити шаблон</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Співрозмовники</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>Прослуховування… розмова з’явиться тут.</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>Почніть прослуховування, щоб побачити тут розмову.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Знімок екрана (не збережено)</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Прослуховування</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Досі слухає в сеансі, де почалося, — клацніть, щоб повернутися до нього.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>Асистент транскрибує дзвінок — клацніть, щоб зупинити.</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>Слухати далі</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Продовжити там, де завершилася ця стенограма, — нове мовлення додається до неї.</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Почати слухати</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>Почати слухати дзвінок.</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Захопити екран, щоб асистент бачив на ньому завдання</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Захопити екран</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Захопити вікно на передньому плані, щоб асистент бачив у ньому завдання</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Захопити вікно на передньому плані</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>Зустріч</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Заплановано</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Запрошені</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Записано</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>відредаговано вручну</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Автор</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Ім’я може містити щонайбільше {count, plural, one {# символ} few {# символи} many {# символів} other {# символу}}.</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>Вставлений текст задовгий: додано лише імена з перших {count, plural, one {# символу} few {# символів} many {# символів} other {# символу}}.</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>Додайте учасників зустрічі</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Вилучити %1</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>Клацніть, щоб змінити це ім’я</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Напр., Maya (провідна дизайнерка), Tom (бекенд), Priya (PM)</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>Мікрофон недоступний.</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane не має дозволу на використання мікрофона.</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>Від батареї</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Повністю заряджено</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Не заряджається</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Обчислення…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} до повного заряду</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Залишилося: {}</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лівий</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правий</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Футляр</translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>{} KB</source>
        <translation>{} КБ</translation>
    </message>
    <message>
        <source>{} MB</source>
        <translation>{} МБ</translation>
    </message>
    <message>
        <source>{} GB</source>
        <translation>{} ГБ</translation>
    </message>
    <message>
        <source>{} TB</source>
        <translation>{} ТБ</translation>
    </message>
    <message>
        <source>{} PB</source>
        <translation>{} ПБ</translation>
    </message>
    <message>
        <source>{count, plural, one {# byte} other {# bytes}}</source>
        <translation>{count, plural, one {# байт} few {# байти} many {# байтів} other {# байта}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>Нічого не робити</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>Питати, чи записувати</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>Записувати автоматично</translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation>15 секунд</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 секунд</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 хвилина</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>Запитати, потім зупинити</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>Запитати через 1 годину</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>Запитати через 2 години</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>Запитати через 3 години</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитати</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane зіставляє кожен запис із зустріччю, до якої він належить, і заповнює, хто ще був присутній. Усе читається з календарів, уже налаштованих на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane зіставляє кожен запис із зустріччю, до якої він належить, і заповнює, хто ще був присутній. Програма читає календарі, які засіб синхронізації, як-от vdirsyncer, зберігає на цьому комп’ютері — по одній теці на календар у {}, — і сама ніде не входить в облікові записи.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Доступ до календаря для Korvane вимкнено.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>У {} не знайдено теки календаря. Налаштуйте засіб синхронізації, як-от vdirsyncer, щоб зберігати там календарі, і перевірте ще раз.</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>Календарів не знайдено. Додайте обліковий запис у програмі календаря, і вони з’являться тут.</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>У {} календарів не знайдено. Зберігайте там календарі за допомогою засобу синхронізації, як-от vdirsyncer, по одній теці на календар, і вони з’являться тут.</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane не питатиме про ваші зустрічі й не записуватиме їх сама. Записати зустріч можна й далі на сторінці Зустрічі на Острові.</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>Незадовго до кожної зустрічі з’являється зворотний відлік із запитанням, і лише кнопка Записати починає запис. Якщо ви не відповісте, нічого не буде записано.</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>Запис починається сам незадовго до кожної зустрічі, і Korvane показує це. Якщо двічі поспіль зупинити запис зустрічі протягом 30 секунд, Korvane більше не записуватиме її сама.</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>Ви вибрали цю зустріч самі.</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>Більше не питає — ви двічі пропустили.</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>Ви вже записували цю зустріч.</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>Ви пропустили цю зустріч.</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>Зустріч</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>Під’єднати мій календар…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Перевірити ще раз</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane може читати ваш календар. Вона ніколи нічого в ньому не записує.</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Під’єднати мій календар</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Календарі для стеження</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>Зняття позначки з календаря — це спосіб зробити так, щоб особиста подія перестала виглядати як зустріч. Korvane ніколи не здогадується за назвою зустрічі — це працювало б лише однією мовою.</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>Перед зустріччю</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Перед початком зустрічі</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>Час на рішення</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>Коли запис затягується</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane завжди спочатку питає й дає хвилину, щоб продовжити запис. Якщо ви вирішите записувати далі, вона зачекає ще годину, перш ніж запитати знову. Нотатки пишуться в будь-якому разі.</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Коли зустріч закінчується</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>Коли зустрічі не заплановано</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>Окремі зустрічі</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>Пропустіть зустріч двічі — і Korvane перестане питати про неї, а все інше працюватиме як раніше.</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>Забути те, чого навчилася</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Зустрічі</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>Лише коли зрозуміло, що це була за зустріч. Коли дві зустрічі йдуть одна за одною, зазвичай незрозуміло, тож нічого не прив’язується і вибираєте ви — сеанс без зустрічі виправляється одним клацанням, а прив’язаного до хибної зустрічі ніхто не помітить. Зміна чи видалення події пізніше ніколи не змінює вже зроблений запис.</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>Прив’язувати зустріч, коли запис зупиняється</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфіденційність</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>Вимкнено означає, що імена з календаря потрапляють лише до моделей, які працюють на цьому комп’ютері. Адреси електронної пошти взагалі не зберігаються, тож більше нічого надсилати.</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>Надсилати імена учасників віддаленим рушіям</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>Під’єднайте свій календар</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane читає ваші зустрічі, щоб запис знав, до якої з них належить, а нотатки могли вказати, хто брав участь. Вона ніколи нічого не записує у ваш календар, а імена учасників зустрічі потрапляють лише до моделей, що працюють на цьому комп’ютері, якщо ви не дозволите передавати їх віддаленим рушіям.</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>Перед початком зустрічі Korvane питає, чи записувати її. Якщо ви не відповісте, нічого не буде записано. Це можна будь-коли змінити тут.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Дзеркало камери</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Сховати дзеркало камери</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Показати дзеркало камери</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Дзеркальне зображення</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Лінії кадрування</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>Налаштування дзеркала камери…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Очікування доступу до камери…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane не може користуватися камерою</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>Відкрити налаштування камери…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Камеру не під’єднано</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>Камера не запустилася</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
</context>
<context>
    <name>CameraMirrorOptionsView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Дзеркало камери</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Камеру не під’єднано</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>Приховано під час показу екрана</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>Видно під час показу екрана</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Дзеркало камери</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>Перемістити дзеркало камери</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>Змінити розмір дзеркала камери</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>Читання файлу…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Пошук файлів…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>Пошук у проєкті…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>Виконання команди…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>Пошук в інтернеті…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>Отримання сторінки…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>Читання {}…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>Пошук {}…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>Пошук за запитом {}…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>Виконання {}…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>Пошук {} в інтернеті…</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>Використання {}…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>Копіювати команду</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>Низьке — найшвидше</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>Середнє — збалансоване</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>Високе — ретельніше</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>Дуже високе — найкраще для коду</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>Максимальне — найповільніше</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>Вимоги</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>Пошук Claude Code…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code встановлено. Якщо перевірка завершується помилкою входу, один раз виконайте «claude» в терміналі й увійдіть.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>Claude Code не встановлено на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>Установіть його в терміналі цією командою, потім один раз виконайте «claude» й увійдіть:</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>Після встановлення відкрийте це вікно знову.</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Claude ще не відповів — повторна спроба…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude перевантажений — повторна спроба…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude обмежує кількість запитів — очікування повторної спроби…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Claude натрапив на помилку — повторна спроба…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus найсильніший у складних міркуваннях; Sonnet відповідає швидше. Зусилля визначає, скільки Claude читає й думає перед відповіддю, — збільшіть для глибини, зменште, коли відповідь потрібна посеред дзвінка.</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Модель Claude</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Зусилля</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude читає цю теку перед відповіддю, тож асистент може говорити про ваш справжній проєкт. Доступ до файлів — лише для читання: Claude може читати й шукати, але ніколи не записувати.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Тека проєкту</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>Цієї теки більше немає. Виберіть її знову.</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Не вибрано</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Виберіть теку проєкту, яку має читати Claude.</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Очищати транскрипції</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>Вилучає слова-паразити й фальстарти, виправляє пунктуацію та великі літери. Ваші формулювання лишаються недоторканими.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Рушій очищення</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>Виберіть, що очищатиме ваші транскрипції, — локальну модель або одну з ваших моделей із розділу Моделі рушіїв. Виправити виділене й Редагувати виділене також використовують цей рушій.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>Ви кажете</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane вставляє</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Тримати модель очищення напоготові</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Завантажує модель під час запуску й тримає її в пам’яті, тож очищене диктування починається миттєво. Використовує більше оперативної пам’яті, поки Korvane працює.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>Налаштуйте вибраний рушій у розділі «Моделі рушіїв», щоб увімкнути очищення.</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Очищується вибраною моделлю. Якщо результат відходить від сказаного, зберігається оригінальна транскрипція.</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Очищується завантаженою моделлю на цьому комп’ютері. Якщо результат відходить від сказаного, зберігається оригінальна транскрипція.</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>ем ну типу я думаю що нам варто е перенести ту ту зустріч на четвер бо п’ятниця дуже завантажена</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>Я думаю, нам варто перенести зустріч на четвер, бо п’ятниця дуже завантажена.</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>Зображення {} о {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закріплені</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>Усі інструменти лише для читання</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>Лише інструменти, які я позначу</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>Конектори</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>Інструменти, позначені олівцем, можуть щось змінювати — створити чи відредагувати задачу, опублікувати коментар. Асистент відповідає на основі того, що чує під час дзвінка, тож дозволяйте їх, лише якщо вас влаштовує, що сказане вголос може до цього призвести.</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>Як дозволено конектори</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>Цей інструмент може щось змінювати, а не лише читати.</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>Дозволити всі лише для читання</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>Зареєстровано на цьому комп’ютері, але вхід ще не виконано — додавання конектора не авторизує його. Виконайте «claude» в терміналі, відкрийте /mcp, авторизуйте його там, а потім знову натисніть «Перевірити стан».</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>Під’єднано, але його інструменти не доходять до фонового запуску: конектор, налаштований через claude.ai, ще під’єднується в ту мить, коли Claude фіксує список інструментів для запуску.</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>Виконайте це в терміналі, потім один раз виконайте «claude» й увійдіть через /mcp. Після цього «Перевірити стан» знайде його інструменти.</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>Конекторів ще не знайдено. Натисніть «Перевірити стан», щоб побачити, до чого має доступ ця тека.</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>Дозволено всі інструменти лише для читання в конекторах нижче, зокрема ті, які конектор додасть у пізнішому оновленні. Асистент відповідає на основі того, що чує під час дзвінка, тож сказане вголос речення може визначити, що він шукатиме.</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude може використовувати лише ті інструменти конекторів, які ви тут позначите. Усе інше відхиляється, зокрема те, чого йому забажається посеред відповіді.</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, one {# лише для читання} few {# лише для читання} many {# лише для читання} other {# лише для читання}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, one {# дозволений} few {# дозволені} many {# дозволених} other {# дозволеного}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>Не вдалося ввести текст; він у буфері обміну.</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>Сервер очищення недоступний.</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>Спершу завантажте {}.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Не вдається зв’язатися із сервером LLM. Він запущений?</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Спершу завантажте модель перекладу.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Спершу завантажте модель очищення.</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>Диктування відкинуто.</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>Мовлення не виявлено.</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>Доступ до мікрофона заборонено.</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>Для запису потрібен доступ до мікрофона.</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>Середовище стільниці не дозволяє Korvane читати виділене в цій програмі.</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>Ви перемкнулися на іншу програму — нічого не виправлено.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Текст задовгий для обробки.</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>Спершу під’єднайте Korvane до Нагадувань.</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>Це завелике для збереження: усі налаштування разом можуть займати щонайбільше {}. Нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>Область прокручування й індикатор прокручування</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>Кожне диктування лишається на цьому комп’ютері. </translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>Поступ: частково, готово, частка невідома</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>Частково</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>Частка невідома</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>Кнопка-символ: у спокої, натиснута</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>Миттєве повідомлення</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>Пристрій від’єднано</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Увага</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Вихід із сеансу</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Вхід у сеанс</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Живлення під’єднано</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Живлення від’єднано</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>Діаграма</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>Діаграма</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>Діаграма</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Відкрити в типовій програмі</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24 години</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 днів</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 днів</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Завжди</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>Немає транскрипцій, що відповідають «{}».</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Історія Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>Не вдалося записати файл {}.</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} з {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, one {# слово} few {# слова} many {# слів} other {# слова}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>Це остаточно видалить {count, plural, one {# транскрипцію} few {# транскрипції} many {# транскрипцій} other {# транскрипції}} з цього комп’ютера.</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>Вставити в попередню програму</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>Сховати оригінал</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>Показати оригінал (до очищення)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ОРИГІНАЛ</translation>
    </message>
</context>
<context>
    <name>DictationHistoryView</name>
    <message>
        <source>Save Transcription History</source>
        <translation>Зберігати історію транскрипцій</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>Зберігається лише на цьому комп’ютері й ніколи не вивантажується. Хмарний рушій, вибраний для очищення чи перекладу, однаково отримує текст, з яким працює.</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Зберігати транскрипції протягом</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закріплені</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Транскрипції</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Експортувати…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>Транскрипцій ще немає</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>Тут з’являтимуться ваші диктування, щоб ви могли знайти й скопіювати їх знову.</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Шукати транскрипції</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>Очистити всі транскрипції?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>Не вдалося експортувати історію</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>DictationRecordingPage</name>
    <message>
        <source>Stopping</source>
        <translation>Зупинка</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Зупиняти під час тиші</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>Автоматично зупиняти запис, коли ви замовкаєте.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чутливість</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>Збільште, якщо запис зупиняється, поки ви ще говорите; зменште, якщо фоновий шум не дає йому зупинитися. Мовлення має сягати позначки на індикаторі вхідного сигналу.</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Рівень вхідного сигналу</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Зупиняти через</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>Запис зупиняється після стількох секунд тиші.</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Тонке налаштування</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Мінімальна тривалість мовлення</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>Говоріть принаймні стільки секунд, перш ніж може спрацювати автоматична зупинка.</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc під час запису</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Відтворювати звуковий ефект</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>Вставлення тексту</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Вводити текст замість вставлення</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>Повільніше; для програм, що блокують вставлення.</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Залишати продиктований текст у буфері обміну</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>Коли це вимкнено, скопійоване вами раніше повертається після того, як Korvane вставить текст.</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Скасувати запис</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>Зупинити й вставити</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Нічого не робити</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc відкидає запис — нічого не транскрибується й не друкується.</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc зупиняє запис і вставляє сказане, як і ваше скорочення.</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc потрапляє до програми, у якій ви працюєте, а запис триває.</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Рівень вхідного сигналу</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Мова мовлення</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Не завантажено</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, one {# заміна} few {# заміни} many {# замін} other {# заміни}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Не налаштовано</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, one {# збережена} few {# збережені} many {# збережених} other {# збереженої}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>Зекономлено {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Мова системи</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>Закріпіть мову, якою ви говорите, щоб модель не транскрибувала її як іншу (наприклад, англійську, почуту як українську). Вибирайте «Визначати автоматично», лише якщо ви змінюєте мову між диктуваннями.</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Надається й оновлюється системними пакунками. Korvane транскрибує мовою вашої системи.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>Мова мовлення визначається автоматично.</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Основний екран</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>Єдиний увімкнений екран не можна вимкнути.</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>Це середовище стільниці не вміє вимикати екран.</translation>
    </message>
</context>
<context>
    <name>DownloadTexts</name>
    <message>
        <source>{}/s</source>
        <translation>{}/с</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} з {}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Не завершено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Залишилося: {}</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>Ще не існує</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>Не вдається прочитати</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Додати на Острів</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>Виберіть теки, нові файли з яких показує сторінка Завантаження.</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane читає лише назви, розміри й типи файлів там, а також сайти, з яких їх завантажено. Ніщо не залишає цей комп’ютер.</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Показувати завантаження на Острові</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>Файли, що надходять у теки нижче, — і ті, що ще завантажуються, із залишком часу, — показано на сторінці Завантаження вгорі екрана, щоб відкрити їх чи перетягнути в будь-яку програму.</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Додати теку…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Показувати поступ на Острові</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>Поки файл завантажується, кільце вгорі екрана показує, скільки вже готово. Наведіть на нього вказівник, щоб побачити свої завантаження.</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Повідомляти про завершення завантаження</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>Файл на кілька секунд виринає згори екрана. Перетягніть його з Острова в будь-яку програму.</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>Локальні моделі</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma працює повністю на цьому комп’ютері — ваш текст ніколи не залишає пристрій. Вона забезпечує очищення, переклад, інструменти для виділеного тексту й Асистента ШІ, крім тих випадків, де ви виберете віддалену модель нижче.</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>Можна залишити обидві — у пам’ять завантажується лише модель із позначкою Використовується.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>Із попередньої версії Korvane. Ніщо їх не використовує.</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Віддалені моделі</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>Можна також додати Claude Code, що перед відповіддю читає теку проєкту на цьому комп’ютері, — тож Асистент ШІ може говорити про ваш справжній код. Потрібен установлений Claude Code з виконаним входом.</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>Віддалених моделей ще не додано.</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Додати модель</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>Контекст {}</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Звільнити {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Це звільнить {} місця на диску.</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>Додайте сервер, сумісний з OpenAI, наприклад Ollama чи LM Studio, на цьому комп’ютері або деінде у вашій мережі. Ваш текст надсилається йому на обробку — тримайте його на цьому комп’ютері ({}), щоб усе лишалося локальним.</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>Рушій</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · від секунд до хвилин</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>Відкрити Моделі рушіїв</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Цю модель потрібно налаштувати перед використанням.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Локальну модель ще не завантажено.</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Нотатки зустрічей</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>Продиктований текст і текст, який ви виправляєте чи редагуєте, надходить до: {}.</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>Текст, який ви перекладаєте, — продиктований чи виділений — надходить до: {}.</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>Стенограма дзвінка, ваші запитання й знімки екрана надходять до: {}.</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>Стенограма зустрічі й ваші запитання про неї надходять до: {}.</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>Те, що ви пишете в Чаті, і додані зображення надходять до: {}.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>Домівка</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» уже існує. Замінити?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Назва теки</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Місця</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>Назва або шлях</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Не турбувати</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>За кермом</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>Менше відволікань</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Особисте</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Робота</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Фітнес</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>Усвідомленість</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Читання</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Ігри</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>Не вдалося записати файл моделі ({}).</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>Потрібен для запису вашого голосу.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Доступність</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>Потрібна для глобального скорочення та для вставлення/введення результату.</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Вставлення з інших програм</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>Дає змогу Korvane повернути ваш буфер обміну після вставлення сказаного. Без цього ваші слова залишаються в буфері обміну.</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Системний звук</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>Дає змогу Асистентові ШІ й Нотаткам зустрічей чути інших учасників дзвінка.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>Для знімків і записів екрана з Острова, а також щоб показувати ваш екран Асистентові ШІ.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>Лише читання. Прив’язує запис до зустрічі, до якої він належить, і пропонує записувати зустрічі перед їх початком.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>Дає змогу таймеру, що спрацьовує за вашої відсутності, показати банер. Інакше повідомлення Korvane тихо чекають у списку сповіщень.</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>Сеанс X11 надає це кожній програмі: нічого надавати не треба.</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>Банери показує сервер сповіщень на шині сеансу: нічого надавати не треба.</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>Монітор виходу PulseAudio передає те, що відтворює комп’ютер: нічого надавати не треба.</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane читає календарі в {}.</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>Цей сеанс не надає цього програмам: Korvane потрібен сеанс X11, тож увійдіть у нього.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>У {} не знайдено теки календаря.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>Спробувати ще раз: {}</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Під’єднано</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Не під’єднано</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Не перевірено</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>Перевірити: {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane перезапуститься мовою: {}.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Не дозволено</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>Дозволити: {}</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Виберіть мову інтерфейсу Korvane. Як у системі — мова вашого комп’ютера. Зміна перезапускає Korvane.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Дозволи</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Оновити стан</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>Перезапустити Korvane, щоб змінити мову?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Перезапустити зараз</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} з {}</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Справжній розмір</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>За розміром вікна</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>Додати</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>Кожне виринає з Острова на кілька секунд; наведіть на нього вказівник, щоб затримати.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>Коли ви під’єднуєте чи від’єднуєте адаптер живлення: заряд і на скільки його вистачить.</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Повністю заряджено</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>Коли батарея досягне рівня нижче, — щоб знати, коли від’єднати живлення.</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>Повна при</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низький заряд батареї</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>При {} і ще раз при {}, із залишком часу.</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Бездротові навушники</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>Коли вони під’єднуються, з їхнім зарядом.</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Щоразу, коли Caps Lock вмикається чи вимикається.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Накопичувачі</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>Коли ви під’єднуєте накопичувач чи картку, з кнопкою, щоб його від’єднати, — і коли його можна безпечно вийняти.</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>Обмірковування…</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>Пошук програм…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>Не встановлено жодних програм.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Додано</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>Меню програми</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>Немає на цьому комп’ютері</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Перемістити ліворуч</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Перемістити праворуч</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Прибрати з Острова</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>Відкрити зараз</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Усі програми</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Немає на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>Клацніть, щоб відкрити · Перетягніть, щоб змінити порядок · Клацніть правою кнопкою, щоб побачити більше</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Прибрати з Острова</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Введіть, щоб шукати</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Клацніть, щоб шукати</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>Клавіші, які ви натискаєте, шукають програми. Esc очищає пошук, а потім повертає до ваших програм.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Клавіатуру захопила інша програма. Клацніть, щоб спробувати ще раз.</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>Клацніть і введіть назву програми — своєю мовою або англійською</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Enter — додати чи прибрати · Esc — назад</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>Клацніть, щоб додати чи прибрати програму</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>Ваші програми за одне клацання</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>Додайте програми, якими користуєтеся найчастіше. Клацання відкриває програму — або виводить її на передній план, якщо вона вже відкрита.</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>Додати улюблені програми</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>Програми</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>Шукати програми</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Програм не знайдено</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Додано</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>Пошук програм…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>Сторінки «Програми» немає в цій копії Korvane.</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Додати на Острів</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>Клацання на сторінці «Програми» — перша кнопка праворуч від середини Острова — відкриває програму або виводить її на передній план. Перетягніть їх там, щоб змінити порядок.</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>Програм ще немає. Додайте їх тут або кнопкою «Додати» на сторінці «Програми» на Острові.</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Немає на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Додати програму…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>Немає на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Відкрити зараз</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>Програми під рукою</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Додати</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>Асистент ШІ слухає — утримуйте, щоб зупинити</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>Асистент ШІ — утримуйте, щоб почати прослуховування</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Прослуховування</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>Вибрати вкладку</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Мікрофон увімкнено</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Стоп: {}</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Налаштування Асистента ШІ…</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Мікрофон увімкнено</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Прослуховування</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>Немає пристроїв</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>Бездротові навушники, клавіатури й миші з’являються тут, коли їх під’єднано.</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>Рекомендовано обслуговування</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Режим енергозбереження</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Максимальна ємність</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Кількість циклів</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Споживана потужність</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Адаптер живлення</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Під’єднано</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>Немає пристроїв</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>Цей комп’ютер</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>У спокої</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Під вказівником</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Натиснуто</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Більше контрасту</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>Менше руху</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Фокус клавіатури</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Заокруглена</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Інструмент</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Вкладка</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Капсула</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Поверхня</translation>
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
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorKeyButton</name>
    <message>
        <source>Deg</source>
        <translation>Град</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Рад</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorKeypad</name>
    <message>
        <source>X Squared</source>
        <translation>X у квадраті</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>X у кубі</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>X у степені Y</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>Піднести перше значення до степеня другого (або натисніть ^)</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>Корінь степеня Y з X</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Квадратний корінь</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>Обчислити квадратний корінь значення (або натисніть Alt-V)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Кубічний корінь</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>Натуральний логарифм</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e у степені X</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>Десятковий логарифм</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 у степені X</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обернене значення</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>Факторіал X</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>Обчислити факторіал значення (або натисніть !)</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Відкривна дужка</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Закривна дужка</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пі</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>Ввести пі (3,14159…) (або натисніть p)</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>Ввести 𝑒 (2,71828…)</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Змінити знак</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>Змінити знак значення (або натисніть Alt-Мінус [-])</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>Відсоток (або натисніть %)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Ділення</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>Ділення (або натисніть /)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Множення</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>Множення (або натисніть *)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Віднімання</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>Віднімання (або натисніть -)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додавання</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>Додавання (або натисніть +)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>Дорівнює (або натисніть Enter)</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>Очистити все (або натисніть Esc)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>Стерти останню введену цифру чи дію (утримуйте, щоб стерти все)</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>Додаткові функції</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>Показати альтернативні функції деяких кнопок</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Градуси</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радіани</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>Змінити одиниці кутів на радіани</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>Змінити одиниці кутів на градуси</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Десяткова кома</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Ділити на нуль не можна</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>Не дійсне число</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Завелике для показу</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>Незавершене обчислення</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Введення</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Дозволити введення</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>Клацніть, щоб вводити</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>Клавіші, які ви натискаєте, потрапляють до калькулятора. Esc при порожньому дисплеї або клацання деінде повертає їх.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>Клавіатуру захопила інша програма, тож Korvane не може отримувати те, що ви вводите. Клацніть, щоб спробувати ще раз.</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>Вводьте в калькулятор: цифри, + − × ÷, Enter для =, ↑ для останнього обчислення</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>Ввести результат у програму, у якій ви працюєте (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>Ввести результат у {} (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>Клацніть, щоб використати {}</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Град</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Рад</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Градуси</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радіани</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>Історія порожня</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Копіювати результат</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>Вставити число (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>Копіювати результат (Ctrl+C)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>Копіювати результат</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Дзеркало камери</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Камера ввімкнена лише тоді, коли дзеркало на екрані, і ніколи — коли цей комп’ютер заблоковано. Нічого не записується й не зберігається. Клавіатурні скорочення — у розділі Налаштування ▸ Скорочення.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Камеру не під’єднано</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Дзеркальне зображення</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>Показує вас так, як дзеркало. Інші учасники дзвінка й далі бачать вас правильно.</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Лінії кадрування</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>Лінії, що ділять зображення на третини, щоб вирівняти себе для дзвінка.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Доступ до камери</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>Запит з’являється, коли ви вперше відкриваєте дзеркало</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>Камера відмовляє вашому обліковому запису. Додайте себе до групи video, а потім вийдіть і ввійдіть знову.</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Повернути під Острів</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Показати дзеркало камери</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Сховати дзеркало камери</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Цей знімок екрана більше не можна використати</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Захопити область</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Ще немає знімків екрана</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Нещодавні знімки екрана вимкнено</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Записати область</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Збереження запису…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Огляд дизайну</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>Запитайте Korvane…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>Додати зображення з буфера обміну (Ctrl+V)</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>Додати зображення з буфера обміну</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитати</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>Захопити вікно на передньому плані, щоб Korvane побачила, що в ньому</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>Захопити екран, щоб Korvane побачила, що на ньому</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Захопити вікно на передньому плані</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Захопити екран</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>Запитайте що завгодно — розмова з’явиться тут.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Завершення відповіді в іншому сеансі…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Обмірковування…</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Запитати Korvane</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Запитайте Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>Рядок %1 питання</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>Що ми вирішили щодо запуску?</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити Налаштування</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane завершує іншу відповідь…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>Додавання зображення…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Додати зображення</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>Новий чат</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Історія чатів</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
</context>
<context>
    <name>IslandChatHistoryList</name>
    <message>
        <source>Search Chats</source>
        <translation>Шукати чати</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>Чатів ще немає</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>Немає чатів, що відповідають «{}».</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>Перейти до останнього повідомлення</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Вилучити зображення</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Знімок екрана (не збережено)</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Вилучити зображення</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
</context>
<context>
    <name>IslandChatPlaceholder</name>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Запитайте Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>Попереднє питання</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Наступне питання</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Запитати Korvane</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Непрочитані: {}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>До виконання: {}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>Приховано під час показу екрана — лише ви бачите Острів і Асистента ШІ. Клацніть, щоб показати їх.</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>Видно під час показу екрана — інші бачать Острів і Асистента ШІ. Клацніть, щоб сховати їх.</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>Ховати під час показу екрана</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>У спокої</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Під вказівником</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>Цей елемент більше не можна використати</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>На цьому зображенні не знайдено тексту</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Текст скопійовано</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>Не вдалося скопіювати текст</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Скопійовано — ця стільниця не дає Korvane ввести вставлене</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>Клацніть, щоб вставити</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Клацніть, щоб скопіювати</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>Клацніть, щоб вставити, або перетягніть у будь-яку програму</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>Клацніть, щоб скопіювати, або перетягніть у будь-яку програму</translation>
    </message>
    <message>
        <source>From {}</source>
        <translation>Із: {}</translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Вставити як звичайний текст</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Відкрити посилання</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копіювати текст</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>Читання тексту…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>Ще нічого не скопійовано</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>Немає закріплених елементів</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Тут поки нічого немає</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>Закріпіть елемент, щоб він залишався тут, доки ви його не вилучите.</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>Скопіюйте щось, і воно з’явиться тут.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>Історію буфера обміну призупинено.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>Зберігати історію скопійованого</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>Тексти, посилання, зображення, файли й кольори, які ви копіюєте, чекають тут, на цьому комп’ютері, щоб їх можна було знову вставити одним клацанням. Паролі ніколи не зберігаються.</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>Увімкнути історію буфера обміну</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Дозволити Korvane читати буфер обміну</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>Цей сеанс не дозволяє програмам читати те, що ви копіюєте. Korvane веде історію в сеансі X11: увійдіть у нього, щоб її зберігати.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>Ігноровані програми</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>Закріплені елементи зберігаються, доки ви їх не видалите.</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Зберігати історію буфера обміну</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>Тексти, посилання, зображення, файли й кольори, які ви копіюєте, зберігаються на цьому комп’ютері, на сторінці «Буфер обміну» на Острові. Паролі — усе, що менеджер паролів позначає як секретне, — ніколи не зберігаються.</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>Доступ до буфера обміну</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Зберігати елементи протягом</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 години</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 днів</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 днів</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Завжди</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Клацання елемента</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>Вставляє його</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>Копіює його</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Очистити історію…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>Очистити історію буфера обміну?</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>Усі незакріплені елементи буде видалено з цього комп’ютера.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>Те, що ви копіюєте в цих програмах, ніколи не зберігається. Менеджери паролів є в списку від самого початку.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Додати програму…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>Старіші елементи</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>Новіші елементи</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>Компактні картки</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>Великі картки</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Не дозволено</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>Призупинити історію буфера обміну</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>Відновити історію буфера обміну</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>Цей сеанс не дозволяє Korvane читати те, що ви копіюєте: історія ведеться в сеансі X11.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>Вилучає всі незакріплені елементи</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>Клацніть, щоб вставити</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Клацніть, щоб скопіювати</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Не дозволено</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Ще нічого не скопійовано</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>Історію буфера обміну вимкнено.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>Історію буфера обміну призупинено.</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>Копіювати як</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>Вибрані кольори копіюються як {}</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>Копіювати вибрані кольори як {}</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>Копіювати %1</translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation>Нещодавні</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>Вилучає всі незакріплені кольори</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>Піпетка</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Вибрати колір будь-де на екрані</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>Піпетка</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>Показати кольори</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>Піпетка — клацніть, щоб вибрати колір, утримуйте, щоб побачити свої кольори</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>Копіювати як</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>Копіювати кожен вибраний колір</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>Колір потрапляє в буфер обміну в момент клацання, записаний так, як вибрано вище.</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hex малими літерами</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>Записувати шістнадцяткові коди малими літерами, як у багатьох таблицях стилів.</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>Показувати кожен колір на Острові</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>Картка з кольором і його значеннями виринає з Острова на кілька секунд.</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>Очистити історію кольорів…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>Очистити історію кольорів?</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>Усі незакріплені кольори буде видалено зі сторінки «Кольори».</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Щоб узяти колір, дозвіл не потрібен: вказівник стає перехрестям, а Korvane бачить лише колір, на який ви клацнете. Клавіатурні скорочення — у розділі Налаштування ▸ Скорочення.</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Кольорів ще немає</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Вибрати знову</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Вибрати колір будь-де на екрані</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>Усі кольори</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>Кожен вибраний вами колір у кожному форматі</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>Скопійовано як {}</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>Клацніть значення, щоб скопіювати його</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>Поза sRGB: HEX, RGB, HSL і HSB дають найближчий колір sRGB. Display P3, OKLCH і формати Swift зберігають його точно.</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>Клацніть, щоб скопіювати як {}</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Кольорів ще немає</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>Вибирайте колір будь-де на екрані. Кожен вибраний колір зберігається тут і готовий до копіювання в будь-якому форматі.</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 — відповідає WCAG AAA</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 — відповідає WCAG AA</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 — лише для великого тексту (WCAG AA)</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 — замало для тексту</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>Білий текст</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>Чорний текст</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Швидке керування</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>Прослуховування</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Редагування…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>Додавання нагадування…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Переклад…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Транскри­бування…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Прослуховування — клацніть, щоб зупинити</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>Диктувати — утримуйте для швидкого керування</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>Ваш мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Редагувати виділене</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>Не вдалося вимкнути екран</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Приглушено Korvane</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>Цей екран не дозволяє налаштовувати власну яскравість, тож Korvane приглушує зображення.</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>Яскравість цього екрана змінити не можна.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Не вмикати</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, one {Увімкнеться за # с} few {Увімкнеться за # с} many {Увімкнеться за # с} other {Увімкнеться за # с}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>Екрани</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>Вимкнути — його вікна перемістяться на інші екрани. Він увімкнеться знову, коли ви ввімкнете його тут або коли Korvane завершить роботу.</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>Екранів не знайдено</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>Стільниця не повідомляє про жоден екран, який могла б показати Korvane. Екрани з’являться тут, коли їх під’єднають.</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>Яскравість: {}</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>Вимкнути {}</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>Увімкнути {}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>Приспати екрани</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>Усі екрани переходять у режим сну. Поворухніть вказівником або натисніть клавішу, щоб розбудити їх.</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>Налаштування екранів…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>Розташуйте екрани й змініть їхню роздільність у Налаштуваннях.</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Нічне світло</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>Цього файлу тут більше немає</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>Не вдалося скопіювати файл</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Посилання скопійовано</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>Не вдалося скопіювати посилання</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Переміщено до Смітника</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>Не вдалося перемістити до Смітника</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>Цей файл ще завантажується</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Зупинити завантаження</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архів</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Клацніть, щоб відкрити, або перетягніть у будь-яку програму. Ctrl+клацання показує файл у менеджері файлів.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Завантаження…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>Меню завантаження</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>Копіювати посилання для завантаження</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Зупинити завантаження</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Перемістити до Смітника</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>Не вдається знайти: {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane не бачить: {}</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Її ще немає або її переміщено, перейменовано чи від’єднано: Korvane покаже її, щойно вона з’явиться. Виберіть теки для стеження в розділі Налаштування ▸ Острів ▸ Завантаження.</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane не має дозволу читати її. Виберіть теки для стеження в розділі Налаштування ▸ Острів ▸ Завантаження.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>Бачте свої завантаження, щойно вони надходять</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>Файли, що надходять у вашу теку Завантаження, — і ті, що ще завантажуються, зі швидкістю, — чекають тут, щоб їх відкрили чи перетягнули в будь-яку програму.</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>Показати завантаження</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>Пошук у {}…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>Усі теки</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Не дозволено</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>Завантажень ще немає</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>Файли, що надходять у {}, з’являються тут — і ті, що ще завантажуються, теж.</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>Завантажується: {}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>Нові файли</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>Переглядати як піктограми</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>Переглядати як список</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Відкрити в менеджері файлів</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Клацніть, щоб відкрити, або перетягніть у будь-яку програму. Ctrl+клацання показує файл у менеджері файлів.</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>Нові файли одразу видно</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Поки нічого</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>Картка знімка екрана</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>Перетягування одного елемента</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>Перетягування трьох елементів</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>Емодзі не знайдено</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>Очистити часто вживані</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>IslandEmojiPage</name>
    <message>
        <source>Emoji</source>
        <translation>Емодзі</translation>
    </message>
    <message>
        <source>Frequently Used</source>
        <translation>Часто вживані</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Смайлики й люди</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>Тварини й природа</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>Їжа й напої</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активності</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>Подорожі й місця</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Предмети</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Символи</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Прапори</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Типовий відтінок шкіри</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>Світлий відтінок шкіри</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>Помірно світлий відтінок шкіри</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>Середній відтінок шкіри</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>Помірно темний відтінок шкіри</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>Темний відтінок шкіри</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Введіть, щоб шукати</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Клацніть, щоб шукати</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>Клавіші, які ви натискаєте, шукають емодзі. Esc очищає пошук, а потім повертає клавіші.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Клавіатуру захопила інша програма. Клацніть, щоб спробувати ще раз.</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>Клацніть і введіть, що шукаєте, — будь-якою мовою, якою ви користуєтеся, або англійською</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Enter — вставити · Shift+Enter — додати ще · Ctrl+C — скопіювати</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Клацніть, щоб вставити · Shift+клацання — додати ще · Alt+клацання — скопіювати</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>Шукати емодзі</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Відтінок шкіри</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Клацніть, щоб вставити · Shift+клацання — додати ще · Alt+клацання — скопіювати</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>Завантаження емодзі…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>Плаваюча картка</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>Що в мене в календарі сьогодні по обіді?</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>Огляд дизайну о 14:00 і дзвінок із Priya о 16:30.</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>Перенеси дзвінок на завтра на ранок.</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>Готово: дзвінок тепер завтра о 9:30.</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>Дякую!</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>Зосередження</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>Вибрати режим зосередження</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>Не турбувати — утримуйте, щоб вибрати режим зосередження</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{} — увімкнено, клацніть, щоб вимкнути</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>Зосередження</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>Налаштуйте режим {} у системних налаштуваннях</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Вимкнути режим {}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Не налаштовано</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Не турбувати</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Вимкнути режим {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Змінити віджети</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>Виберіть віджети на Головній, їхній порядок і розміри.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Змінити віджети</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>Повернути Головну до початкового вигляду.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>Спершу ввімкніть {} у Налаштуваннях</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>Вилучити {} з Головної</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>Усі віджети вже на Головній</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>Більше віджетів</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>Перетягніть, щоб змінити порядок · − — прибрати · + — додати</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Перетягніть, щоб змінити порядок</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>Скинути Головну?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>Клацніть + на віджеті нижче, щоб додати його на Головну.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>На Головній немає віджетів</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>Додайте ті, якими користуєтеся найчастіше, щоб кидати на них оком щоразу, коли відкривається Острів.</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Змінити віджети</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>Відкрити {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>Віджети сторінки «Головна» Острова в такому порядку. Перетягніть їх, щоб змінити порядок, або клацніть «Змінити віджети» в кінці сторінки на Острові.</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>Увімкнути…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>Вимкнено.</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Повернути типове</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>Віджет «Далі» показує зустріч, на якій ви зараз, або ту, на яку збираєтеся, з календарів, за якими Korvane вже стежить.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Під’єднано</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Під’єднати календар</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Екран блокування</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>Екран блокування бачить будь-хто біля вашого комп’ютера, тож віджети з приватним вмістом, як-от «Буфер обміну», «Сповіщення», «Завантаження» й «Чат», там ніколи не з’являються, як і інструменти, якими можна користуватися лише на робочому столі. Блокуйте комп’ютер замком на Острові.</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Показувати віджети на екрані блокування</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>Щоразу, коли цей комп’ютер заблоковано, ваші віджети з Головної з’являються під годинником у тому самому порядку й працюють так само, як на Головній. Те, що потребує робочого столу, як-от відкриття сторінки чи приєднання до дзвінка, відбувається одразу після розблокування.</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Не заряджається</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Від батареї</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Повністю заряджено</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низький заряд батареї</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Під’єднано</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Можна від’єднати</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Не вдалося від’єднати</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>Ваші нотатки готові</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>Протокол готовий</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>Стенограма готова</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>Розділи готові</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>Зупинено, коли зустріч закінчилася</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>Зупинено після тривалого запису</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock увімкнено</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock вимкнено</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Мікрофон увімкнено</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# нагадування} few {# нагадування} many {# нагадувань} other {# нагадування}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>Не засинати</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Вибрати тривалість</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>Не засинати — утримуйте, щоб вибрати тривалість</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>Ви показуєтеся активними — клацніть, щоб зупинити</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>Комп’ютер не засинає — клацніть, щоб зупинити</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>До зупинки, з активним статусом</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>До зупинки</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>Залишилося {}, з активним статусом</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Залишилося {}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Не засинати</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Активний статус</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>Налаштування функції Не засинати…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Поки діє Не засинати, Slack, Teams та інші програми бачать вас активними</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>Поки «Не засинати» працює з увімкненим параметром «Активний статус», цей комп’ютер також не блокується. Саме «Не засинати» — це чашка на Острові.</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Активний статус</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Поки діє Не засинати, Slack, Teams та інші програми бачать вас активними</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Не засинати</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Ви показуєтеся активними</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>До зупинки</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Заблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Вибрати тривалість</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>Заблокувати клавіатуру — утримуйте, щоб вибрати тривалість</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>Клавіатуру заблоковано — клацніть, щоб розблокувати</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>До розблокування</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Залишилося {}</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>Утримуйте далі…</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Заблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Очищення екрана</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>Затемнити всі екрани й заблокувати клавіатуру, поки ви їх протираєте</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Утримуйте Esc, щоб розблокувати</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Заблокувати клавіатуру</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Заблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>До розблокування</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Розблокувати клавіатуру</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>Диктування</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>«Диктувати» — перший з інструментів Острова; утримуйте його для швидкого керування. Асистент ШІ — у верхньому ряду, після сторінок «Чат» і «Зустрічі».</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Показувати диктування на Острові</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>Поки ви диктуєте, Острів показує, що Korvane слухає, — кольором того, що ви робите, — потім що вона працює, а потім що завершила. Наведіть на нього вказівник, щоб зупинити чи скасувати. Якщо немає Острова чи пігулки, де це показати, використовується плаваючий індикатор.</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>Зустрічі й Асистент ШІ</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>Сторінка «Зустрічі» поряд зі сторінкою «Чат» — це дім режиму «Нотатки зустрічей»: зустрічі дня й усі попередні, з нотатками, стенограмами й підготовкою. Її вміст ніколи не з’являється під час показу екрана, а поки Острів питає про зустріч або щось записується, він не потрапляє й у покази екрана та записи, навіть якщо ви дозволили їм бачити Korvane.</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Зворотний відлік до наступної зустрічі</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>Останні п’ять хвилин перед зустріччю Острів веде до неї зворотний відлік. Наведіть на нього вказівник, щоб приєднатися до дзвінка чи записати його.</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Питати про зустрічі на Острові</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>Чи записувати зустріч, коли вона починається, і чи зупинити запис, коли вона закінчилася, питає Острів — разом із кнопкою «Приєднатися» дзвінка, — і Острів повідомляє, коли нотатки готові. Якщо вимкнено, запитання з’являються в окремому вікні, а решту каже список сповіщень.</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Показувати Асистента ШІ на Острові</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>Поки асистент слухає, Острів показує це й відтоді, скільки часу минуло. Наведіть на нього вказівник, щоб вимкнути свій мікрофон, відкрити асистента чи зупинити.</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Гучність і яскравість</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>Яскравість змінює екран, на якому вказівник, — вбудований, інші монітори через кабель, якщо вони це дозволяють, а будь-який інший — затемненням зображення. Підсвічування клавіатури зберігає спливне вікно робочого столу.</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>Показувати гучність і яскравість на Острові</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>Клавіші гучності й яскравості показують рівень на Острові замість спливного вікна робочого столу. Alt+Shift із клавішею змінює на чверть кроку.</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>Заблокувати екран</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>Нічого не відтворюється</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>Розблокуйте, щоб продовжити</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>Заблокувати екран</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>Пошук тексту пісні…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Інструментальна композиція</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>Для цієї пісні немає синхронізованого тексту</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>Не вдалося завантажити текст пісні.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Показати текст пісні</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>Перезавантажити текст пісні</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>Тексти пісень шукаються на {}, безкоштовному сайті з текстами. Він бачить назву, виконавця, альбом і тривалість пісні та те, яка версія Korvane запитує, — і більше нічого.</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>Обкладинки пісень, у яких їх немає, шукаються на {}, який бачить назву й виконавця пісні та ваш регіон.</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>Цей комп’ютер</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>Смужки</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Крапки</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Годинник</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Капсула</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповісти</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>Довга назва лишається в одному рядку</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Зустріч без назви</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>Сьогодні · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>Учора · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Завтра · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>Зупинити запис — нотатки буде написано одразу після зупинки</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Досі слухає в сеансі, де почалося, — клацніть, щоб повернутися до нього.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>Записати зустріч у цей сеанс</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Продовжити запис</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Продовжити там, де завершилася ця стенограма, — нове мовлення додається до неї.</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Ваш голос не транскрибується — клацніть, щоб увімкнути мікрофон</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Ваш голос транскрибується — клацніть, щоб вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Мікрофон увімкнено</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Зустріч без назви</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>Korvane запитає, чи записувати її, коли вона почнеться.</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>Korvane запише її, коли вона почнеться.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Не записано</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Нічого не записано.</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>Жоден запис того часу з нею не пов’язано.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Запитайте про цю зустріч…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Запитати про цю відповідь</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитати</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>Прив’язати</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Вилучити знімок екрана</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>Змінено о {}</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>Автор: {}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>Копіювати ці нотатки</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>Копіювати цей протокол</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>Копіювати цю стенограму</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>Копіювати ці розділи</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>Попередні нотатки</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>Наступні нотатки</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>Змінити вручну — виправити ім’я, прибрати рядок, додати те, що модель пропустила</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Зберегти як Markdown…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>Підсумок з’явиться тут — його створюють, коли ви зупиняєте запис, або будь-коли кнопкою вище.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Завершення відповіді в іншому сеансі…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown — саме те, що створюють «Копіювати» і «Зберегти»</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>Повернути версію моделі, відкинувши ваші зміни</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>Не вдалося зберегти «{}»: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request} — прочитано за {count, plural, one {# прохід} few {# проходи} many {# проходів} other {# проходу}}, бо текст довший за контекст цієї моделі. Модель із більшим вікном зробить це за один.</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>Підсумувати зустріч</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Форма нотаток</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, one {# прохід} few {# проходи} many {# проходів} other {# проходу}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>Записати зараз</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Записувати далі</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>Відкрити в повному розмірі</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Вилучити знімок екрана</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>Назва сеансу</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>Попередній запис</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>Наступний запис</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Позначити цей сеанс міткою</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Зустріч без назви</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>Гості: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>Запис почався сам: цю зустріч налаштовано на автоматичний запис.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>Зберегти як мої типові</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>Починати нові зустрічі з цієї підготовки. Вона лишається й у цьому сеансі.</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>Використати мої типові</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>Повернутися до підготовки, з якої починаються нові зустрічі, відкинувши власну підготовку цього сеансу.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Результат зустрічі</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>Що Korvane пише, коли ви зупиняєте запис і коли натискаєте кнопку над нотатками.</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Форма нотаток</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>У лекції немає рішень і відповідальних; у зустрічі є. В автоматичному режимі кожен сеанс читається таким, яким він є, — а нотатки вказують, яку форму використано, тож хибну здогадку можна виправити однією зміною.</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Хто ще на зустрічі</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>З календаря</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>Календар не надав імен решти запрошених</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>Повернути власний список людей зустрічі</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya (провідна дизайнерка), Tom (бекенд), Priya (PM)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Хто ви</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>Напр., Продакт-менеджер у команді Платежів</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Проєкт, порядок денний, назви продуктів чи команд, які розпізнавання часто перекручує.</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Регулярна серія</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>Напр., Щоденний стендап</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>Нові зустрічі автоматично отримують цю мітку, тож навіть рік щоденних зустрічей легко знайти як одну серію. Очистьте для одноразової зустрічі.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Відв’язати зустріч</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Це не та зустріч — відв’язати цей сеанс</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>Мова розмови</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Керувати моделями…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>Ця підготовка належить цьому сеансу. Нові зустрічі починаються з ваших типових налаштувань, які можна змінити в розділі Налаштування ▸ Асистент ШІ.</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Налаштування асистента…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} з {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>Частина запрошених не має імені в календарі. Нотатки знають, що список неповний, тож не доручать завдання комусь лише тому, що його тут названо.</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>Усіх, крім вас, записано одним каналом, тож стенограма не розрізняє голоси. Саме ці імена дають змогу завданню вказати відповідального — нотатки використовують ім’я, лише коли на зустрічі справді називають цю людину.</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>Мої типові налаштування</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>Ця зустріч</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>Цей сеанс ще не підготовлено, тож він дотримується ваших типових налаштувань. Будь-яка зміна тут дає йому власну підготовку.</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>Ця підготовка належить лише цьому сеансу. Ваші типові налаштування для нових зустрічей не змінюються.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>за {}</translation>
    </message>
    <message>
        <source>started</source>
        <translation>почалася</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>Відкрити сторінку Зустрічі</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>Стенограма</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Підготовка</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>Прослуховування всіх, крім вас, — увімкніть «Мікрофон», щоб додати до нотаток те, що ви кажете.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>Почніть слухати, щоб записати зустріч. Ваш власний голос вимкнено, доки ви не ввімкнете «Мікрофон».</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>Прослуховування… зустріч з’явиться тут.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>Почніть слухати, щоб записати зустріч тут.</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Захопити вікно на передньому плані, щоб асистент бачив у ньому завдання</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Захопити екран, щоб асистент бачив на ньому завдання</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>Копіювати стенограму</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>Зупинити написання нотаток — нічого не буде збережено</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>Інші документи</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>Написання нотаток…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Нотаток ще немає</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Не записано</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>за {}</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Зустріч без назви</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, one {# запис} few {# записи} many {# записів} other {# запису}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>Тут з’являтимуться записані нотатки зустрічей.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Записати зустріч</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>Історія зустрічей</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Попередній день</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Наступний день</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Записати зустріч</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>Немає зустрічей.</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>Під’єднайте календар, щоб бачити тут свої зустрічі.</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Під’єднати календар</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>Зустрічі</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>Зустрічі</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Зустрічі</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>Усі мікрофони вимкнено — клацніть, щоб увімкнути</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>Вимкнути всі мікрофони — утримуйте, щоб побачити більше</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>Диктувати через</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>Зараз слухають</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>Жодна програма не використовує мікрофон</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Мікрофон увімкнено</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Усі програми чують тишу</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>Вимкнути його для всіх програм одразу</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Усі програми чують тишу</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} чує тишу</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} чують тишу</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>IslandMonitorCpuCard</name>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>ГП</translation>
    </message>
</context>
<context>
    <name>IslandMonitorDiskTile</name>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation>Пам’ять</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>Живлення</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>Вимірювання…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>Нічого не відтворюється</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Мікшер звуку</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Гучність музики</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>Показати програвач</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>Показати в {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Списки відтворення</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>Відкрити музичний програвач</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Показувати, що грає</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>Поки грає музика, невелика смуга навколо Острова показує пісню. Наведіть на неї вказівник або клацніть її, щоб побачити подробиці.</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Шукати обкладинки в інтернеті</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>Для пісень, плеєр яких не надсилає обкладинки, її шукають у сервісі {}, який бачить назву пісні й виконавця. Лише коли «Показувати, що грає» увімкнено; пісні з власною обкладинкою показують її в будь-якому разі.</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Синхронізовані тексти пісень</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>Тексти пісень шукають на {}, безкоштовному сайті текстів. Він бачить назву пісні, виконавця, альбом і тривалість, а також яка версія Korvane питає, — і нічого більше.</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Доступ до музики</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
</context>
<context>
    <name>IslandNoticeView</name>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>Сповіщення від {}</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Не заряджається</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>Під’єднано до живлення</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Від батареї</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Повністю заряджено</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>Можна від’єднати адаптер живлення</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низький заряд батареї</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Від’єднати</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Можна від’єднати</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Не вдалося від’єднати</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{} досі використовується</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock увімкнено</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock вимкнено</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Мікрофон увімкнено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Під’єднано</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Не вмикати</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Обчислення…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} до повного заряду</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Залишилося: {}</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · Під’єднано</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>Сповіщення вгорі екрана вимкнено</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>Немає сповіщень</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>Увімкніть їх, щоб бачити сповіщення програм угорі екрана й знаходити їх тут, доки Korvane не завершить роботу. Вони читаються на цьому комп’ютері й ніколи нікуди не надсилаються.</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>Сповіщення, що з’являються вгорі екрана, показано тут, доки Korvane не завершить роботу.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Позначити всі як прочитані</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Непрочитані: {}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Непрочитані</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Позначити як непрочитане</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Позначити як прочитане</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Програми, що лишаються в куті</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>Налаштування «Не турбувати» вашого робочого столу й далі вирішує, що ви бачите. Попередження, які чекають на відповідь, лишаються в куті, як і все, що надходить, поки ви диктуєте або поки Острів відкритий. Сповіщення ніколи не записуються на диск, а Острів не пускає їх у покази екрана.</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Показувати сповіщення на Острові</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>Банери ваших програм виринають з Острова. Робочий стіл малює власні банери у своїй оболонці, де Korvane не може їх перемістити, тож вони й далі з’являються також у куті. Клацніть банер на Острові, щоб відкрити його, або наведіть на нього вказівник, щоб затримати.</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>Банери ваших програм виринають з Острова, а не з кута екрана. Клацніть банер, щоб відкрити його, або наведіть на нього вказівник, щоб затримати.</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Зберігати список сповіщень</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>Дзвоник праворуч від середини Острова відкриває всі сповіщення від запуску Korvane, найновіші першими, з позначеними непрочитаними, тож жодне не загубиться, коли кілька надходять одночасно. Зберігаються лише в пам’яті: вихід із Korvane очищає список.</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>Сповіщення цих програм зберігають банер робочого стола в куті екрана — наприклад, для програми, на яку ви часто відповідаєте з банера.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Додати програму…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>Нічого нового</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Мікшер звуку</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Нічого не відтворюється</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>Відкрити Острів</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Мікшер звуку</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
</context>
<context>
    <name>IslandPlaylistPicker</name>
    <message>
        <source>Playlists</source>
        <translation>Списки відтворення</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>Не вдалося відтворити</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>Читання ваших списків відтворення…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>Не вдалося прочитати ваші списки відтворення.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>Списків відтворення ще немає. Спершу створіть список у своєму музичному плеєрі.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>Списків відтворення ще немає. Спершу створіть список у {}.</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>Відтворюється {}</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>Угорі</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>Унизу</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation>Довільно</translation>
    </message>
</context>
<context>
    <name>IslandQuickControlsPage</name>
    <message>
        <source>Quick Controls</source>
        <translation>Швидке керування</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Запитайте Korvane…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Мовлення</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Показати або сховати</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закріпити</translation>
    </message>
</context>
<context>
    <name>IslandQuickTile</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>IslandRecordButton</name>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Більше параметрів</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>Записати екран — утримуйте, щоб побачити більше параметрів</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>Початок запису — клацніть, щоб скасувати</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>Запис призупинено — клацніть, щоб зупинити й зберегти</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>Запис — клацніть, щоб зупинити й зберегти</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Збереження запису…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>Налаштування запису екрана…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Системний звук</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Показувати клацання</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>Зупинити й зберегти</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Зупинити й відкинути</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Збереження запису…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Відкрити налаштування конфіденційності…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Змінити теку…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Показати теку</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Запис…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>Мікрофон: увімкнено</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>Мікрофон: вимкнено</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>Системний звук: увімкнено</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>Системний звук: вимкнено</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane потрібен дозвіл Запис екрана</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>Цей сеанс не дозволяє програмам читати екран. Korvane записує його в сеансі X11: увійдіть у нього й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane не може використовувати мікрофон</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>Мікрофон не під’єднано. Під’єднайте його або записуйте без нього.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>Не вдалося записати екран</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>Під час запису сталася помилка. Нічого не збережено.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane не може зберігати до: </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>Надайте своєму користувачеві право запису в цю теку або виберіть іншу в розділі Налаштування ▸ Острів ▸ Запис екрана. Нічого не записано.</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>Надайте своєму користувачеві право запису в цю теку й спробуйте ще раз. Нічого не записано.</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>Перетягніть у будь-яку програму</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>Клацніть, щоб відтворити, або перетягніть у будь-яку програму</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF готовий</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>Створити GIF</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>Видалити — запис потрапить до Смітника</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>Запис збережено до: </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}: увімкнено</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}: вимкнено</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Позначити як виконане</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Усе зроблено</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# нагадування} few {# нагадування} many {# нагадувань} other {# нагадування}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, one {і ще #…} few {і ще #…} many {і ще #…} other {і ще #…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>Нове нагадування</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>Нове нагадування — спробуйте «Зателефонувати Анні завтра о 17»</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>Без дати — виберіть час нижче</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Без дати</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>Нагадування встановлено</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Виконано</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Відкладено</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>Повернути</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>Позначити як невиконане</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Позначити як виконане</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Повернути</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane не бачить ваших нагадувань</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>Ваші нагадування на Острові</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane не може прочитати вашу теку нагадувань. Переконайтеся, що теку можна читати, і нагадування знову з’являться тут.</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>Бачте, що треба зробити, позначайте виконане й додавайте нагадування, набираючи або промовляючи їх. Усе зберігається у вашій теці нагадувань як файли календаря, тож інші ваші календарні програми теж їх бачать.</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>Показати теку нагадувань…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Під’єднати до Нагадувань</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>На сьогодні нічого</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Нічого не заплановано</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>Нічого не треба пам’ятати</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>Наберіть нагадування вгорі або натисніть {} будь-де й промовте його.</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>Наберіть нагадування вгорі — скажіть коли, і його буде встановлено на цей час.</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, one {За останній # день нічого не виконано} few {За останні # дні нічого не виконано} many {За останні # днів нічого не виконано} other {За останні # дня нічого не виконано}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane зберігає ваші нагадування на цьому комп’ютері, кожне в окремому файлі, у теках, які можуть синхронізувати календарні програми й телефони.</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Доступ до нагадувань</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Під’єднати до Нагадувань</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>Теку нагадувань не вдається прочитати чи записати. Перевірте, що вона належить вам.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>Вимкнений список лишається в Нагадуваннях, але Острів його пропускає: його сторінку, віджет і нагадування, про які він повідомляє в строк.</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>Типовий список</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Нові нагадування потрапляють до</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Коли настає строк нагадування</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Показувати на Острові</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>З кнопками «Готово» й «Відкласти» на відстані клацання.</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Відтворювати звук</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>Короткий дзвінок, коли нагадування виринає з Острова.</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Додавання голосом</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>Натисніть клавішу, скажіть, про що й коли нагадати, і натисніть її знову — або утримуйте її, поки говорите. Це працює кожною мовою, якою говорить Korvane, а Острів показує, що вона зрозуміла, з кнопкою «Повернути».</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Додати нагадування</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>Зателефонувати Мії завтра о 17</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>Через 20 хвилин вийняти білизну</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>Щопонеділка о 9 надсилати звіт</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>Сплатити оренду в п’ятницю</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Змінити…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>Відкрити Нагадування</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>Бачте, що треба зробити, і позначайте виконане</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Під’єднати до Нагадувань</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Нічого не треба робити</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Не під’єднано</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Позначити як виконане</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Нічого не треба робити</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>Завантаження нагадувань</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>Нічого не відкрито: менеджер файлів не встановлено</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>Менеджерові файлів не вдалося відкрити теку</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>Збережено в {}</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane не має дозволу зберігати в {}</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>Не вдалося зберегти знімок екрана</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Текст скопійовано</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>На цьому зображенні не знайдено тексту</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Цей знімок екрана більше не можна використати</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>Збережено в {} замість {}</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>GIF збережено поряд із записом</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>Не вдалося створити GIF</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>Цей запис більше не вдається знайти</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>Запис відкинуто</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>Поки нічого копіювати</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>У буфері обміну немає числа</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>Число в буфері обміну задовге</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>Не вдалося знайти {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>Не вдалося відкрити {}</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{}: увімкнено</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>Спершу налаштуйте режим {} у параметрах системи</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>На цьому комп’ютері немає режиму зосередження {}</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>Зосередження вимкнено</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>Не вдалося змінити режим зосередження</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Скопійовано — ця стільниця не дає Korvane ввести вставлене</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>Цей екран не можна захопити. Korvane захоплює сеанси X11; запустіть такий, щоб робити знімки й записи екрана.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>Поки триває запис, Острів показує червону крапку й час: наведіть на нього вказівник, щоб призупинити, зупинити чи відкинути.</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Записувати мікрофон</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>Ваш голос поверх запису — з мікрофона, яким користується диктування.</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Записувати системний звук</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>Те, що відтворює цей комп’ютер. Власні звуки Korvane пропускаються.</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Показувати клацання</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>Кільце там, де відбувається кожне клацання, — для посібників і звітів про вади.</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>Зворотний відлік перед записом</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>Три секунди, щоб приготуватися, з відліком на екрані й на Острові.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Частота кадрів</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Більше параметрів</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>Створення знімка екрана — клацніть, щоб скасувати</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>Знімок екрана — утримуйте, щоб побачити більше параметрів</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Текст скопійовано</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>Клацніть, щоб додати анотації, або перетягніть у будь-яку програму</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>Збережено в </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Закріпити на екрані</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копіювати текст</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>Видалити — збережений файл потрапить у Смітник</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Текст не знайдено</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>У цій частині екрана немає нічого читабельного. Спробуйте виділити більшу область.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>Не вдалося зробити знімок екрана</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>Під час захоплення екрана сталася помилка.</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane потрібен дозвіл Запис екрана</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>Цей сеанс не дозволяє програмам читати екран. Korvane робить знімки екрана в сеансі X11: увійдіть у такий сеанс і спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>Старіші знімки екрана</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>Новіші знімки екрана</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Capture the whole screen in {}</source>
        <translation>Захопити весь екран через {}</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>Знімки екрана</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захопити</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Нещодавні</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Очистити нещодавні знімки екрана</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>Вилучає їх із цієї сторінки. Знімки, збережені в теці, лишаються на місці.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Зберігати нещодавні знімки екрана</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>Знімки екрана копіюються в буфер обміну — клацніть, щоб зупинити</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>Копіювати кожен знімок екрана в буфер обміну</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>Знімки екрана зберігаються в {} — клацніть, щоб зупинити</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>Зберігати кожен знімок екрана в {}</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Ще немає знімків екрана</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>Сюди потрапляють зроблені знімки, готові до перетягування в будь-яку програму.</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Нещодавні знімки екрана вимкнено</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>Клацніть, щоб вставити, або перетягніть у будь-яку програму</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>Клацніть, щоб скопіювати, або перетягніть у будь-яку програму</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Доки ви їх не зміните, ці параметри відповідають налаштуванням знімків екрана вашого робочого столу. Клавіатурні скорочення — у розділі Налаштування ▸ Скорочення.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>Кожен знімок екрана готовий до вставлення в момент, коли його зроблено.</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Зберігати в теку</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>Також зберігати кожен знімок екрана як файл, названий за моментом зйомки.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>Показувати кожен знімок екрана на Острові</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>Картка із зображенням виринає з Острова на кілька секунд — перетягніть її в будь-яку програму, закріпіть або додайте анотації.</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Включати тінь вікна</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>Коли ви захоплюєте одне вікно.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Зберігати нещодавні знімки екрана</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, one {# останній знімок лишається} few {# останні знімки лишаються} many {# останніх знімків лишаються} other {# останнього знімка лишається}} на цьому комп’ютері, на сторінці «Знімки екрана» на Острові, щоб їх можна було знову перетягнути чи скопіювати.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>Очистити нещодавні знімки екрана…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>Очистити нещодавні знімки екрана?</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>Їх буде прибрано зі сторінки «Знімки екрана». Знімки, збережені в теці, лишаться на місці.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Очистити нещодавні знімки екрана</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>Налаштування Головної…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Налаштування Асистента ШІ…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>Налаштування нагадувань…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>Налаштування музики…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>Налаштування батареї…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>Налаштування яскравості…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>Налаштування погоди…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>Налаштування шпалер…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>Налаштування піпетки…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>Налаштування знімків екрана…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>Налаштування буфера обміну…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>Налаштування програм…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>Налаштування завантажень…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>Налаштування диктування…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>Налаштування сповіщень…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>Налаштування Острова…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>Потрібен доступ</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Не під’єднано</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Не дозволено</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, one {# віджет} few {# віджети} many {# віджетів} other {# віджета}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, one {# програма} few {# програми} many {# програм} other {# програми}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Доступність</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane поки не може стежити за клавіатурою. Їй потрібен сеанс X11 з розширеннями XTest і XInput, і щоб жодна інша програма не захопила її скорочення.</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>Повсякденні інструменти вгорі екрана</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>Повсякденні інструменти внизу екрана</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>Повсякденні інструменти там, де ви їх розмістите</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>Острів виростає з верхнього краю екрана. Пігулка плаває трохи нижче від верху екрана.</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>Острів виростає з нижнього краю екрана або з верху панелі, коли панель іде вздовж низу. Пігулка плаває трохи вище. Щоб відкрити його, затримайте вказівник посередині нижнього краю.</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>Перетягніть Острів за верхню частину будь-куди на екрані, і він лишиться там, де ви його залишите. Він відкривається лише на ваш запит — своїм скороченням, {}.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Відкрити Острів</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведінка</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Відкривати при наведенні</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>Коли це вимкнено, клацніть Острів, щоб відкрити його.</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Автоматично згортати</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>Закриває Острів, щойно вказівник його покидає. Коли це вимкнено, клацніть деінде, щоб закрити його.</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Показувати над повноекранними програмами</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>Коли це вимкнено, Острів не заважає повноекранним відео, іграм і презентаціям.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Сторінки</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Перетягніть, щоб змінити порядок</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Показати %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Перемістити вниз</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Пігулка</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>Мова розмови</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Англійська (США)</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>Дуже довга назва рушія, що втрачає літери посередині, а не в кінці</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Форма нотаток</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Зустріч</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Лекція або доповідь</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Розмова віч-на-віч</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Інтерв’ю</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Продаж або дзвінок клієнтові</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>Ваша роль</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>Продакт-менеджер, інтерв’юер, …</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>Керівник інженерної команди</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>Не вдалося написати нотатки: рушій не відповів вчасно. Спробуйте ще раз або виберіть інший рушій на вкладці Підготовка; стенограму збережено.</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Вилучити знімок екрана</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Копіювати стенограму</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Мікшер звуку</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомір</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>Секундомір — клацніть, щоб запустити</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>Секундомір призупинено — клацніть, щоб продовжити, утримуйте, щоб скинути</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Призупинено, {}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>Секундомір працює — клацніть, щоб призупинити, утримуйте, щоб скинути</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>Працює, {}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомір</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>Призупинено, </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>Працює, </translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorPage</name>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Ядро</translation>
    </message>
    <message>
        <source>Zswap</source>
        <translation>Zswap</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Підкачка</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidget</name>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>Використано {} з {}, тиск {}</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidgetLayout</name>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам’ять</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Зустрічі</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Системний монітор</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Екрани</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Знімки екрана</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Емодзі</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Швидке керування</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>Таймер — клацніть, щоб запустити на {}, утримуйте, щоб вибрати тривалість</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Залишилося: {}</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>Таймер працює — клацніть, щоб призупинити, утримуйте, щоб вибрати іншу тривалість</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Закінчиться о {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>Таймер призупинено — клацніть, щоб продовжити, утримуйте, щоб вибрати іншу тривалість</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Призупинено, {}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>Час вийшов — клацніть, щоб зупинити</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Час вийшов</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Таймер на {} завершився о {}</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Час вийшов</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Вибрати тривалість</translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation>Нещодавні</translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Швидкий старт</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>Введіть число й натисніть Enter</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>Прокрутіть над числом або клацніть його й введіть</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>Прокрутіть над числом, щоб змінити його</translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
</context>
<context>
    <name>IslandTimerWidget</name>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Час вийшов</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Закінчиться о {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Залишилося {}</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Призупинено, {}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Скопійовано до буфера обміну</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>«Квартальне планування з командою дизайну» збережено до Завантажень</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Розпізнати пісню</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомір</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Піпетка</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Дзеркало камери</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Не засинати</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Заблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Зосередження</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Заблокувати екран</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закріпити</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{} ще немає в цій версії Korvane</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>Цей комп’ютер знову може засинати</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>Не вдалося не дати комп’ютеру заснути</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Ви показуєтеся активними</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>Комп’ютер не засинає</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>Ви показуєтеся активними протягом {}</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>Комп’ютер не засинає протягом {}</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>Клавіатуру розблоковано</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>Не вдалося заблокувати клавіатуру: її захопила інша програма</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>Клавіатуру заблоковано — утримуйте Esc, щоб розблокувати</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>Клавіатуру заблоковано на {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>Не вдалося заблокувати цей комп’ютер</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>Таймер на {} — закінчиться о {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane не може показати вас активним: ця стільниця не дає йому рухати вказівник</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>Мінлива хмарність, 22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>Перемішати</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередній</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступний</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторювати</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Списки відтворення</translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Дозволити введення</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>Під’єднати календар</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Нічого не заплановано</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Завтра · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, one {за # хв} few {за # хв} many {за # хв} other {за # хв}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>У {} не знайдено теки календаря. Зберігайте там свої календарі за допомогою засобу синхронізації, як-от vdirsyncer, а потім під’єднайте знову.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Доступ до календаря для Korvane вимкнено.</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Зустріч без назви</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, one {+# пізніше сьогодні} few {+# пізніше сьогодні} many {+# пізніше сьогодні} other {+# пізніше сьогодні}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
</context>
<context>
    <name>IslandVoiceWidgets</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Почати диктування</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Прослуховування — клацніть, щоб зупинити</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Усі програми чують тишу</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Не слухає</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Почати слухати</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Прослуховування</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Запитати Korvane</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Зупинити: {}</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>Не вдалося використати це зображення</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Додати на Острів</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Виберіть зображення для шпалер або теки з ними.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>Тут немає кольорів.</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>Тут немає зображень.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>Усі екрани</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>Повернути попередні шпалери</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>Клацніть зображення, щоб зробити його шпалерами.</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>Клацніть зображення, щоб використати його на екрані {}.</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>Клацніть зображення, щоб використати його на всіх екранах.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Цієї теки більше немає.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Вилучити теку</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux не дає Korvane бачити зображення в цій теці.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Відкрити налаштування конфіденційності…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>У цій теці ще немає зображень.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Відкрити в менеджері файлів</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>Додати на Острів</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Виберіть зображення для шпалер або теки з ними.</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>Виберіть теки із зображеннями, які показує сторінка «Шпалери».</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>Сторінка «Шпалери», ліворуч від середини Острова, встановлює власні зображення робочого столу, його кольори й ваші зображення.</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Показувати на всіх робочих просторах</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>Зображення, вибране на Острові, потрапляє на кожен ваш робочий простір, а не лише на той, що на екрані.</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>Кожен екран отримує випадкове нове зображення з колекції. Шпалери змінюються, лише поки Korvane працює.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемішати</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Колекція</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Ваші зображення</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Додати зображення…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>Сторінка «Шпалери» показує зображення з цих тек після власних зображень робочого столу. Korvane читає зображення лише для того, щоб показати їх мініатюрами. Ніщо не залишає цей комп’ютер.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати в менеджері файлів</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Додати теку…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>Поточні шпалери</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>Додати зображення або теки…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>Як розмістити зображення</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемішати</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>Більше шпалер у Налаштуваннях…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Не дозволено</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>Перемішати</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Джерело даних про погоду</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>Макс. {} Мін. {}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Отримання погоди…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Використати моє розташування</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Розташування для Korvane вимкнено.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Відкрити налаштування…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Погода недоступна в цій збірці.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>Імовірність опадів {}</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Схід сонця</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Захід сонця</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>Максимум {}, мінімум {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>Вітер {}, напрямок {}, пориви до {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>Вітер {}, напрямок {}</translation>
    </message>
    <message>
        <source>UV {}</source>
        <translation>УФ {}</translation>
    </message>
    <message>
        <source>UV index {}, {}</source>
        <translation>УФ-індекс {}, {}</translation>
    </message>
    <message>
        <source>Use sun protection until {}</source>
        <translation>Користуйтеся захистом від сонця до {}</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>Користуйтеся захистом від сонця з {} до {}</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>Схід сонця {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>Захід сонця {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>Відчувається як {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>Вологість {}, точка роси {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>{} очікується в найближчі 24 години</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>Вибрати місто…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Дозвольте Korvane використовувати ваше розташування або введіть місто в Налаштуваннях.</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Дозвольте Korvane використовувати ваше розташування.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Використати моє розташування</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Розташування для Korvane вимкнено.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Відкрити налаштування конфіденційності…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>Не вдалося отримати погоду.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Погода недоступна в цій збірці.</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Отримання погоди…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>Отримання погоди…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, one {Дощ почнеться за # хв} few {Дощ почнеться за # хв} many {Дощ почнеться за # хв} other {Дощ почнеться за # хв}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, one {Сніг почнеться за # хв} few {Сніг почнеться за # хв} many {Сніг почнеться за # хв} other {Сніг почнеться за # хв}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, one {Опади почнуться за # хв} few {Опади почнуться за # хв} many {Опади почнуться за # хв} other {Опади почнуться за # хв}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, one {Дощ припиниться за # хв} few {Дощ припиниться за # хв} many {Дощ припиниться за # хв} other {Дощ припиниться за # хв}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, one {Сніг припиниться за # хв} few {Сніг припиниться за # хв} many {Сніг припиниться за # хв} other {Сніг припиниться за # хв}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, one {Опади припиняться за # хв} few {Опади припиняться за # хв} many {Опади припиняться за # хв} other {Опади припиняться за # хв}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>Дощ протягом наступної години</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>Сніг протягом наступної години</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>Опади протягом наступної години</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>Дощ імовірний близько {}</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>Сніг імовірний близько {}</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>Опади ймовірні близько {}</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Погодинний прогноз</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>Пізніші години</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>Раніші години</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Джерело даних про погоду</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Оновлено щойно</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>Оновлено {}</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>Моє розташування</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>Місцевий час: {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane потрібне ваше розташування.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Використати моє розташування</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Доступ до розташування вимкнено.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Відкрити налаштування конфіденційності…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>Не вдалося оновити.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Погода недоступна в цій збірці.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>Показувати погоду</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>Погода там, де ви, на сторінці «Головна» і на власній сторінці. Нічого не запитується, доки ви не під’єднаєте розташування нижче.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>Закріплено за містом</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Дозволено</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Використати моє розташування</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Служби розташування для Korvane вимкнено. Увімкніть їх у налаштуваннях системи або введіть місто нижче.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Місто</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>Як на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>Не вдалося знайти це місце.</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>Дані про погоду надає Open-Meteo.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>Зараз грає</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>Пісня, що грає у вашому музичному програвачі, з елементами керування.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>Погода там, де ви є.</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>Зустріч, на якій ви зараз, або наступна.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Поставте Korvane питання.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>Запустіть або зупиніть Асистента ШІ.</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>Почніть диктувати одним клацанням.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>Вимкніть усі мікрофони одразу.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Розпізнати пісню</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>Дізнайтеся, що грає навколо вас.</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Секундомір</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>Запускайте, зупиняйте й скидайте секундомір.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>Запустіть таймер і стежте за зворотним відліком.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Не засинати</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>Не давайте цьому комп’ютеру засинати.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Заблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>Заблокуйте клавіатуру, поки чистите її.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Зосередження</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>Вмикайте або вимикайте режим зосередження.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>Зробіть знімок частини екрана.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>Запишіть екран.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Піпетка</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>Виберіть колір будь-де на екрані.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Дзеркало камери</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>Подивіться на себе в плаваючому дзеркалі перед дзвінком.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>Те, що ви скопіювали останнім.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>Останній результат за одне клацання від калькулятора.</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Емодзі</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>Емодзі, які ви вживаєте найчастіше.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>Програми, які ви тримаєте вгорі екрана.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>Ваші найновіші завантаження, щоб відкрити чи перетягнути в будь-яку програму.</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Стан системи</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>Наскільки зайняті процесор і пам’ять.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Екрани</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>Яскравість ваших екранів — одним перетягуванням.</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>Заряд цього комп’ютера.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>Скільки непрочитаних і від яких програм.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Заблокувати екран</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>Заблокуйте цей комп’ютер одним клацанням.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>Ваші шпалери й нові — одним клацанням.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>Що треба зробити сьогодні — за одне клацання.</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Змінити віджети</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>Вилучити з Головної</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>Перемістити раніше</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>Перемістити пізніше</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>Вимк. у Налаштуваннях</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>Додати на Головну</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>Малий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>До зупинки</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>Не засинати</translation>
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
        <translation>Пробіл</translation>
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
        <translation>Збільшити гучність</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>Зменшити гучність</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>Вимкнути звук</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>До розблокування</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>Понад 100 мов</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>Мови системи</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, one {# мова} few {# мови} many {# мов} other {# мови}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>Підтримувані мови</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Надається й оновлюється системними пакунками. Korvane транскрибує мовою вашої системи.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>Мова мовлення визначається автоматично.</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>Транскрибує понад 100 мов латиницею, кирилицею, письмами CJK та іншими.</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>Перетягніть кути, щоб обрізати, і натисніть Enter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Скасувати (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Повторити (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>Не вдалося скопіювати зображення: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>Не вдалося зберегти «%1»: %2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>Зберегти зміни в цьому знімку екрана?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>Якщо не зберегти зміни, їх буде втрачено.</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>Не зберігати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Зберегти зміни</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>Не вдалося перетворити зображення.</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>Область обрізання лежить поза зображенням.</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>Не вдалося створити зображення з анотаціями.</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрілка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Овал</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>Нумерований крок</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Пікселізація</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрізати</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>Тонка</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Товста</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>Запис — {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Зупинено — {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>Початок за {} — скажіть, чи записувати</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>Налаштовано записувати автоматично. Це можна змінити в Налаштуваннях.</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>Запис цієї зустрічі.</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>Зустріч закінчилася. Зупинка за {}</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>Зустрічей не заплановано. Зупинка за {}</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>Пропущено — нічого не записано.</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>Немає відповіді, тож нічого не записано.</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>Запис триває. Korvane запитає знову за годину.</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>Зупинено. Korvane рідше записуватиме цю зустріч сама.</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>Запис зупинено. Ваші нотатки збережено.</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Записати зараз</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Записувати далі</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>Запис — {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane почала запис, бо цю зустріч налаштовано на автоматичний запис. Змінити це можна в розділі Налаштування ▸ Календар.</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>Запис триває</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Зупинено — {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane зупинила цей запис, бо він тривав дуже довго. Змінити це можна в розділі Налаштування ▸ Календар.</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane зупинила цей запис, бо зустріч закінчилася. Змінити це можна в розділі Налаштування ▸ Календар.</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>Індикатор рівня вхідного сигналу</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>Завершіть поточне диктування, перш ніж перевстановлювати цю модель.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Недостатньо місця на диску. Потрібно вільного місця: {}; доступно: {}.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>Korvane зараз не може зв’язатися із сервером моделей. Нічого не вилучено.</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>Активна</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>Підтримувані мови</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Завантажити %1</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Перевірити ще раз</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>Перевірити ще раз: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Скасувати: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити спробу</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Повторити спробу: %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Вибрати: %1</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Перевстановити</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>Перевстановити: %1</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>Завантажити файли цієї моделі знову</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Видалити: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Видалити завантажену модель</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Видалити модель</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>Перевстановити модель</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>Її мовні моделі постачаються з пакунками системи: установіть pocketsphinx-en-us (або пакунок вашої мови) менеджером пакунків і перевірте ще раз.</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Видалити {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Це звільнить {} місця на диску. Ви будь-коли можете завантажити її знову.</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>Перевстановити {}?</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>Спершу буде видалено поточні файли, а потім {} буде завантажено знову. Розпізнавання мовлення буде недоступне, доки це не завершиться.</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Модель розпізнавання мовлення</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>Активна модель транскрибує ваш голос локально. Нічого не надсилається на сервер.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Сховище</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Файли моделі мовлення, яку Korvane більше не пропонує. Вони зберігаються, доки ви їх не вилучите, адже ними можуть користуватися й інші програми на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>Із попередньої версії Korvane. Korvane їх більше не використовує.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Тримати модель напоготові</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Завантажує активну модель під час запуску й тримає її в пам’яті, тож перше диктування починається миттєво. Використовує більше оперативної пам’яті, поки Korvane працює.</translation>
    </message>
</context>
<context>
    <name>MonitorValueText</name>
    <message>
        <source>{}/s</source>
        <translation>{}/с</translation>
    </message>
    <message>
        <source>{} rpm</source>
        <translation>{} об/хв</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормальна</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Тепла</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Гаряча</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>Надто гаряча</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам’ять</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергія</translation>
    </message>
</context>
<context>
    <name>NightShiftStatus</name>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>Увімкнено до сходу сонця</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>Увімкнено до завтра</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>Увімкнено до пізнішого часу</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Ласкаво просимо до Korvane</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>Тримайте повсякденні інструменти на своєму Острові. Говоріть усюди, де можна друкувати. Отримуйте допомогу під час будь-якого дзвінка.</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>Говоріть усюди, де друкуєте</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>Ваші слова з’являються там, де ви друкуєте, — у будь-якій програмі</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>Виділіть текст, натисніть клавішу</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>Виправте його, перепишіть голосом або перекладіть — у будь-якій програмі</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>Знайомтеся: Асистент ШІ</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Асистент для дзвінків, нотаток зустрічей і чату</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Повсякденні інструменти вгорі екрана</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>Підготуйтеся до диктування</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>Korvane потрібні два дозволи, щоб чути вас і друкувати за вас.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Спробуйте зараз</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>Це працює однаково в кожній програмі.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>Усе готово!</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane живе в системному лотку й на вашому Острові.</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>Korvane потрібен ваш мікрофон, щоб чути вас.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Почати диктування</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>Крок {} з {}</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>Виконайте кроки вище, щоб продовжити.</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>Як увічливо відмовитися від зустрічі?</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Запитайте що завгодно…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>Запропонована відповідь</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Перекласти диктування</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Виправити виділене</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Редагувати виділене</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Перекласти виділене</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Запитати Korvane</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Допомога</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Нотатки зустрічей</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>Зустрічі</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>До завтра, о дев’ятій.</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>Зустріньмося о третій, щоб обговорити запуск.</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Переклад голосу</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Виправити текст</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Редагувати текст</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>я вчора ходив на зустрічь і забув свої нотаткі</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Я просто хотів швиденько повідомити, що, на жаль, не зможу прийти на зустріч завтра по обіді.</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>Чудово — ваше виділення виправлено.</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>Чудово — ваше виділення переписано.</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>Чудово — працює! Ваші слова з’являються саме тут.</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>Натисніть клавіші, скажіть речення, а потім натисніть їх знову.</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>Двічі натисніть клавішу, скажіть речення, а потім знову двічі натисніть її.</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>Утримуйте клавішу, скажіть речення, а потім відпустіть.</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>Натисніть клавіші, говоріть, а потім натисніть їх знову — переклад надрукується за вас.</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>Двічі натисніть клавішу, говоріть, а потім знову двічі натисніть її — переклад надрукується за вас.</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>Утримуйте клавішу, говоріть, а потім відпустіть — переклад надрукується за вас.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>Виділивши текст, натисніть клавіші.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>Виділивши текст, двічі натисніть клавішу.</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>Виділивши текст, натисніть клавішу.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>Виділивши текст, натисніть клавіші, скажіть «зроби коротше», а потім натисніть їх знову.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>Виділивши текст, двічі натисніть клавішу, скажіть «зроби коротше», а потім знову двічі натисніть її.</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>Виділивши текст, утримуйте клавішу, скажіть «зроби коротше», а потім відпустіть.</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Пропустити огляд</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>Ви відкрили Острів.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>Наведіть вказівник на верх екрана, щоб відкрити його.</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Перекласти диктування</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Виправити виділене</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Перекласти виділене</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Редагувати виділене</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Запитати Korvane</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Швидке керування</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>Утримання</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>Запис…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Нотатки зустрічей</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Завдання</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>Слухаю…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Перекладати на</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>Редактор для вправ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>Для цього потрібна модель ШІ.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Модель ШІ</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>Змінити скорочення…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>Ваші скорочення готові одразу після входу в систему.</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>я вчора ходив на зустрічь і забув свої нотаткі</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>Я вчора ходив на зустріч і забув свої нотатки.</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Я просто хотів швиденько повідомити, що, на жаль, не зможу прийти на зустріч завтра по обіді.</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>Вибачте, завтра по обіді не вийде.</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>Чи можете ви надіслати мені звіт до полудня?</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Зроби коротше</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Доступність</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Вставлення з інших програм</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Системний звук</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Відкрити налаштування…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>Завантаження не завершилося.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити спробу</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обов’язково</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендовано</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Модель мовлення</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>Перетворює ваш голос на текст на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установити</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Модель ШІ</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>Забезпечує переклад, виправлення тексту й Асистента ШІ.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необов’язково</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>Необов’язково</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>Запит з’явиться, коли функції вони знадобляться вперше, — або дозвольте зараз.</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>Натисніть свою комбінацію клавіш, щоб почати й зупинити запис.</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>Двічі натисніть клавішу-модифікатор, щоб почати; ще двічі — щоб зупинити.</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>Утримуйте клавішу-модифікатор, щоб записувати; відпустіть, щоб вставити текст.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Утримуйте, щоб записати переклад; відпустіть, щоб вставити його.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Натисніть, щоб записати й перекласти на мову перекладу.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Натисніть, щоб виправити виділений текст. (Утримання тут діє як одне натискання.)</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Натисніть, щоб виправити виділений текст.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Утримуйте, поки промовляєте вказівку; відпустіть, щоб застосувати її.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Натисніть, промовте вказівку, а потім натисніть знову, щоб застосувати її.</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>Сервер моделі повернув помилку ({}).</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>Завантажений файл не відповідає тому, що очікувала Korvane.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Недостатньо місця на диску. Потрібно вільного місця: {}; доступно: {}.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>Не вдалося прочитати завантажений файл.</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>Не вдається зв’язатися з {} у вашій локальній мережі. Якщо він працює, перевірте, чи брандмауер цього комп’ютера дозволяє Korvane до нього звертатися.</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>Сервер LLM повернув помилку ({}).</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Ця розмова довша за контекстне вікно моделі. Задайте для неї вікно в розділі Налаштування ▸ Моделі рушіїв або виберіть модель із більшим вікном.</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>Сервер LLM не налаштовано. Додайте його в Налаштуваннях.</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>Спершу завантажте локальну модель.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Не вдається зв’язатися із сервером LLM. Він запущений?</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>Сервер LLM не відповів вчасно.</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>Сервер LLM відхилив ключ API.</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>Вибрана модель недоступна на сервері.</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>Сервер LLM повернув порожню відповідь.</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>Модель витратила всі токени на міркування. Спробуйте вимкнути міркування або скористайтеся іншою моделлю.</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Локальна модель не бачить знімків екрана. Виберіть для асистента в Налаштуваннях віддалену модель, що працює із зображеннями.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Текст задовгий для обробки.</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>Локальна обробка не вдалася.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>Claude Code не встановлено. Установіть його, а потім налаштуйте в розділі Налаштування ▸ Моделі рушіїв.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>У Claude Code не виконано вхід. Відкрийте Термінал, виконайте «claude» й увійдіть один раз.</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>Теки, яку читає ця модель, більше не існує. Виберіть її знову в розділі Налаштування ▸ Моделі рушіїв.</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>Claude зараз не відповідає. Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>Claude зараз перевантажений. Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>Claude зараз обмежує кількість запитів. Спробуйте трохи згодом.</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude не встиг завершити вчасно. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>Сервер LLM надіслав відповідь потоком, який Korvane не вміє читати. Вимкніть потокову передачу для цієї моделі на сервері.</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Ця розмова довша за контекстне вікно моделі ({count, plural, one {# токен} few {# токени} many {# токенів} other {# токена}}). Задайте для неї більше вікно в розділі Налаштування ▸ Моделі рушіїв або виберіть модель із більшим вікном.</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>Локальне очищення тексту, яке вилучає слова-паразити й виправляє пунктуацію понад 140 мовами, зокрема тими, яких не підтримують інші локальні моделі.</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>Понад 140 мов</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2,6 ГБ</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>Удвічі більша за E2B — краще перекладає й краще виконує вказівки. Повільніша на кожному запиті й більша для завантаження.</translation>
    </message>
    <message>
        <source>≈ 4.2 GB</source>
        <translation>≈ 4,2 ГБ</translation>
    </message>
</context>
<context>
    <name>PolishModelManager</name>
    <message>
        <source>The model folder could not be made ({}).</source>
        <translation>Не вдалося створити теку моделі ({}).</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>Не вдалося перемістити модель на місце ({}).</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>Не вдалося оновити: {} Вашу поточну модель не змінено.</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>Використовується</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Скасувати: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити спробу</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Повторити спробу: %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Завантажити %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Оновити: %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Використати</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Використати: %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Видалити: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Видалити завантажену модель</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Видалити модель</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>Оновити модель</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Версія {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Версія невідома</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Видалити {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Це звільнить {} місця на диску. Ви будь-коли можете завантажити її знову.</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>Оновити {}?</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>Завантажує {}. Поточна версія працює, доки нову не буде перевірено.</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>Ви під’єднані через лімітне з’єднання.</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Текст задовгий для обробки.</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>На цьому комп’ютері</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Розпізнавання мовлення</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>Диктування, Асистент ШІ й зустрічі транскрибуються на цьому комп’ютері. Ваш голос ніколи не вивантажується.</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Що зберігає Korvane</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>Транскрипції, нотатки, записи, знімки екрана, історія буфера обміну й статистика зберігаються лише на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>Читається на цьому комп’ютері й ніколи не змінюється.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>Коли Нагадування під’єднано, ваші списки нагадувань читаються на цьому комп’ютері, а додаються, позначаються виконаними чи переносяться лише на ваш запит. Інші ваші пристрої отримують їх через те, що синхронізує ці списки, як і кожне нагадування. Більше нічого не надсилається.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>Дзеркало камери показує зображення з камери на цьому комп’ютері, поки воно відкрите на екрані, і ніколи — коли комп’ютер заблоковано. Нічого не записується, не зберігається й не надсилається.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>Коли сповіщення показуються вгорі екрана, кожен банер ваших програм читається на цьому комп’ютері, щоб показати його там. Сторінка Сповіщення тримає їх у пам’яті, доки Korvane не завершить роботу. Нічого не записується на диск і не надсилається.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>Коли Завантаження ввімкнено, назви, розміри й типи файлів у вибраних вами теках, а також сайти, з яких вони надійшли, читаються на цьому комп’ютері, щоб показати їх угорі екрана. Нічого не надсилається.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>Сторінка Шпалери читає на цьому комп’ютері додані вами зображення й теки, щоб показати їхні мініатюри. Нічого не надсилається.</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>Рушії ШІ</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>Кожна функція працює на рушії, вибраному для неї в Налаштуваннях. Вбудована модель або сервер на цьому комп’ютері, як-от Ollama чи LM Studio, нічого не надсилає; хмарний постачальник отримує текст, з яким працює функція.</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Імена учасників</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>Імена з вашого календаря надходять до {} разом із зустріччю. Вимкніть це в розділі Налаштування ▸ Календар.</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>Назви сеансів</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>Коли сеанс завершується, його стенограма й назви ваших серій надходять до {}, щоб отримати назву й підсумок.</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>Щоб відповісти, Claude також може шукати й відкривати вебсторінки. Він не може змінювати ваші файли. Налаштування вашого Claude Code визначають, куди йдуть його запуски, — до Anthropic чи іншого постачальника.</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> Під час запуску Korvane може також запитати в нього, які конектори він може використовувати.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>Онлайн-функції</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>Служба погоди отримує місце, для якого ви запитали погоду. Служба карт — теж, щоб назвати місто і його часовий пояс, — або місто, яке ви ввели, щоб знайти його.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Тексти пісень</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB ({}) отримує назву, виконавця, альбом і тривалість пісні, що грає, та те, яка версія Korvane запитує.</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>Обкладинки</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>Для пісні, для якої програвач не показує обкладинки, служба iTunes Search ({}) отримує назву й виконавця та ваш регіон, щоб знайти її.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Розпізнати пісню</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>Shazam отримує відбиток звуку — лише коли ви натискаєте Розпізнати пісню. Додати в Shazam зберігає пісню у вашій власній бібліотеці Shazam.</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>Сама Korvane</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane автоматично перевіряє в {}, чи є новіша версія.</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>Korvane перевіряє в {}, чи є новіша версія, лише коли ви про це просите.</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>Завантаження моделей</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>Hugging Face роздає моделі мовлення й мовні моделі, які ви завантажуєте. Власну модель мовлення системи встановлює її менеджер пакунків.</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>Нічого не надсилається: сервер за адресою {} розташований на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>Нічого не надсилається: він працює на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>Так само й файли, які Claude читає в «{}».</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>Не використовується</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>Надсилається до: {}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>Відомості про конфіденційність</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>Що лишається на цьому комп’ютері, а що й куди надходить за поточних налаштувань Korvane.</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>ШІ також працює на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>Текст для функції {} надходить до: {}.</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>Текст для функції {} залишає цей комп’ютер.</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>Відкрити {}</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>Хай вирішить модель</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · не завантажено</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>Диктувати</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Переклад голосу</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Виправити виділене</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Редагувати текст</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Перекласти текст</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Не вдається зв’язатися із сервером LLM. Він запущений?</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>Спершу завантажте модель мовлення.</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Спершу завантажте модель перекладу.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Спершу завантажте модель очищення.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>QuickControlGroup</name>
    <message>
        <source>Dictation</source>
        <translation>Диктування</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Виділений текст</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>Локально · доступне оновлення</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>Локально · спільна для всіх функцій</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>Локально · не завантажено</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>Читає теку проєкту · від секунд до хвилин</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>Мова мовлення</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Перекладати на</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Показувати переклад у</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Модель мовлення</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Рушій очищення</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Рушій перекладу</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>Використовується для кожного диктування, з перекладом чи без.</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>Використовується для кожного диктування.</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>Використовується функціями Очищення, Виправити виділене й Редагувати виділене.</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>Використовується функціями Перекласти диктування й Перекласти виділене.</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane не може дістатися до ваших нагадувань.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Цього нагадування більше немає.</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>Цей список не можна змінити.</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>Прострочені</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Без дати</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Раніше</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>Нагадування встановлено без дати.</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>Нагадування на {}</translation>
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
        <translation>Сьогодні ввечері</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>Цими вихідними</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Наступного тижня</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Без дати</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>У робочі дні</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Щотижня</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Кожні 2 тижні</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Щороку</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повторення</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>Заплановані</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Виконані</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>Додано «{}»</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>Виконано «{}» — наступне: {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>Виконано «{}»</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>«{}» перенесено: {}</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>«{}» тепер без дати</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>Перейменовано на «{}»</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>Видалено «{}»</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>«{}» позначено як невиконане</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>Нагадування</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>Виберіть свій сервер або постачальника, щоб заповнити адресу нижче.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Постачальник</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>Як цей рушій називатиметься в списках моделей асистента.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>Назва моделі так, як її показує ваш сервер (напр., в Ollama чи LM Studio).</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>Контекстне вікно — це обсяг розмови, який модель може втримати, у токенах. Перевірити з’єднання заповнює його, коли сервер повідомляє значення; інакше введіть його або залиште порожнім — тоді буде взято обережне типове значення. Правильне значення дає змогу підсумовувати довгі зустрічі за якомога менше проходів.</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>Цей постачальник вимагає ключ API.</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Назва моделі</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Context Window</source>
        <translation>Контекстне вікно</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Видалити цю модель?</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Видалити модель</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>Не вдалося прочитати збережений ключ API: {} Його залишено як є, доки ви не введете новий.</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Перевірити стан</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Перевірити з’єднання</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>Ключ API не може містити розрив рядка.</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>Під’єднано · {count, plural, one {# модель} few {# моделі} many {# моделей} other {# моделі}} · {window, plural, one {контекст: # токен} few {контекст: # токени} many {контекст: # токенів} other {контекст: # токена}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>Під’єднано · {count, plural, one {# модель} few {# моделі} many {# моделей} other {# моделі}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>Доступний, але «{}» немає в списку сервера.</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>Готово · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>Готово · {version} · {count, plural, one {# конектор} few {# конектори} many {# конекторів} other {# конектора}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>Не вдалося зберегти ключ API, тож нічого не збережено: {}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>Не вдалося видалити ключ API, тож модель залишено: {}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>Локальні агенти</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>Локальні сервери</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>Хмарні постачальники</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Додати модель</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Змінити модель</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>Порт має бути цілим числом від 1 до 65535.</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>Контекстне вікно має бути цілим числом токенів від {least, number} до {most, number}.</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>Ключ API (якщо є)</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code налаштовано використовувати {} на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>Ваша розмова й файли, які Claude читає в цій теці, надходять до Anthropic або туди, куди їх надсилають ваші налаштування Claude Code.</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>Ваша розмова й файли, які Claude читає в «{}», надходять до {}.</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude також може шукати й відкривати вебсторінки. Він може читати цю теку й шукати в ній, але не може змінювати ваші файли.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>Цей сервер не на цьому комп’ютері, тож ваш текст залишає пристрій — і надсилається незашифрованим з’єднанням.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>Цей сервер не на цьому комп’ютері, тож ваш текст залишає пристрій.</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>Повернути типове</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>Вимовлена фраза</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Замінити на</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Видалити правило</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>Утримуйте далі…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Утримуйте Esc трохи довше</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Утримуйте Esc, щоб завершити</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>Очищення екрана</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>Клавіатуру заблоковано, а екран затемнено, тож ви можете протерти і те, і те. На чорному плями видно найкраще.</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>Запис екрана {} о {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4 — найсумісніший</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC — менші файли</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Проведіть по частині екрана, яку треба записати</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>Клацніть вікно, яке треба записати</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>Записати весь екран</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>Клацніть вікно, яке треба записати</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Проведіть по частині екрана, яку треба записати</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>Натисніть Пробіл, щоб виділити область</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>Натисніть Пробіл, щоб вибрати вікно</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>Записати весь екран</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>Записати вікно</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Записати область</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>Потрібен дозвіл Запис екрана. Цей сеанс не дозволяє програмам читати екран: Korvane записує його в сеансі X11, тож увійдіть у нього й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>Немає вікна для захоплення — на цьому екрані відкрито лише Korvane.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>Не вдалося захопити екран.</translation>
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
        <translation>Знімок екрана {} о {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>Відкрити в повному розмірі</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Вилучити зображення</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>Відповісти на те, що на цьому зображенні</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>Відповісти на те, що на цьому знімку екрана</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>Анотації — </translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>Проведіть по тому, що хочете захопити</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>Клацніть вікно, яке хочете захопити</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>Захопити весь екран</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>Проведіть по тексту, щоб скопіювати його</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Закріплений знімок екрана</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>Зробити непрозорим</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>Зробити напівпрозорим</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>Розмір захоплення в пікселях</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Зберегти зображення…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>Зазвичай ваша рідна мова, адже ви читаєте іншомовний текст. Виділений текст ніколи не змінюється.</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Перекладати виділений текст на</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>Виправити виділене й Редагувати виділене використовують рушій очищення, а Перекласти виділене — рушій перекладу. З локальною моделлю ніщо не залишає цей комп’ютер.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Рушій очищення</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Рушій перекладу</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>Вибрано</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Не вибрано</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Назва сеансу</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Позначити цей сеанс міткою</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Це не та зустріч — відв’язати цей сеанс</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Відв’язати зустріч</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Мітки…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Гості: </translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>Запис — назву буде дано, коли зустріч закінчиться</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>Запис — назву буде дано, коли сеанс закінчиться</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Підсумовування…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>Вибрано — клацніть, щоб скасувати вибір</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>Клацніть, щоб вибрати цей сеанс</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>Ця розмова відкрита й записується</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>Ця розмова досі записується — клацніть, щоб повернутися до неї</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>Ця розмова відкрита на панелі</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>Відкрити цей сеанс</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>Віднести цей сеанс до цієї зустрічі</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Віднести цей сеанс до цієї серії</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>Потрібен доступ</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Налаштування Korvane</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>Налаштування «{}» ще немає в цій версії Korvane.</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>Локальна модель завантажується з рядка запитань, коли вона вперше знадобиться.</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Модель мовлення</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Модель розпізнавання мовлення</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Тримати модель напоготові</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Перевстановити</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Сховище</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Мови</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Мовлення</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Зупиняти під час тиші</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чутливість</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Зупиняти через</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Тонке налаштування</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Мінімальна тривалість мовлення</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc під час запису</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Відтворювати звуковий ефект</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Вводити текст замість вставлення</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Залишати продиктований текст у буфері обміну</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>Поріг голосу</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>Тайм-аут тиші</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Зупинка клавішею Esc</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Обробляти звук після Esc</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>Прямий ввід</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>Зберігати текст у буфері обміну</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Словник термінів</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Заміни</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Словник</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>Голосові команди</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Новий рядок</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>Новий абзац</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>Вимовлена фраза</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Очищати транскрипції</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>Очищення ШІ</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Слова-паразити</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Пунктуація</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Рушій</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Рушій очищення</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Тримати модель очищення напоготові</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Перекласти диктування</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Перекладати диктування на</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перекласти</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>Скорочення для перекладу</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Мова перекладу</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Рушій перекладу</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Перекладати на</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>Зберігати історію транскрипцій</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Зберігати транскрипції протягом</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Зберігання</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Закріплені</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Шукати транскрипції</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Транскрипції</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Диктування</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>Зекономлений час</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Продиктовані слова</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Час диктування</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеанси</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Використання</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Щотижневий звіт</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Сповіщати щотижня</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Скинути статистику</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>Головна й екран блокування</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Знімки екрана</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Піпетка</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Дзеркало камери</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Не засинати</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>Активності наживо</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Дозволи</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Доступність</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Системний звук</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Острів Korvane</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Відкривати при наведенні</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Автоматично згортати</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Показувати над повноекранними програмами</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Унизу</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Довільно</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Пігулка</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Натисни й говори</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Пристрій введення</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Рівень вхідного сигналу</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Мова мовлення</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>Мова диктування</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Виправити виділене</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Редагувати виділене</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Перекласти виділене</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Перекладати виділений текст на</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>Редагування голосом</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Переписати</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Показувати переклад у</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Асистент</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Інтерв’ю</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Зустріч</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Дзвінок</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Відповідати на питання автоматично</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповісти</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Непрозорість вікна</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозорість</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозорість</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Історія сеансів</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Зберігати сеанси асистента</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>Зберігати сеанси протягом</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Моделі</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Нотатки зустрічей</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Чат на Острові</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Шаблони сеансів</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Результат зустрічі</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Форма нотаток</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Регулярна серія</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Хто ще на зустрічі</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Хто ви</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Джерела звуку</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Ваш голос (мікрофон)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Придушення відлуння динаміків</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Автоматичний режим</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Зустрічі</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>Хто ще</translation>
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
        <translation>Прив’язати</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Зіставлення</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Регулярні</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серія</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфіденційність</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Імена учасників</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Під’єднати мій календар</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Календарі для стеження</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Перед початком зустрічі</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Коли зустріч закінчується</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>Сеанси асистента</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>Моделі рушіїв</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Віддалені моделі</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>Сервер LLM</translation>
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
        <translation>Додати модель</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>Локальна модель</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Перевірити з’єднання</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>Оновлення моделі</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Тригер</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Подвійне натискання</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Утримання</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Клавіша-модифікатор</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Почати або зупинити прослуховування</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Записати зустріч</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Скорочення панелі</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Знімки й записи екрана</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Захопити область</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Захопити текст</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Почати або зупинити запис екрана</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Відкрити Острів</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Швидке керування</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Запитати Korvane</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Диктування</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Виділений текст</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Скорочення</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Віджети</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Змінити віджети</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Екран блокування</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Показувати віджети на екрані блокування</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Доступ до нагадувань</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Нові нагадування потрапляють до</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Коли настає строк нагадування</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Показувати на Острові</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Відтворювати звук</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Додавання голосом</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Додати нагадування</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Зараз грає</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Показувати, що грає</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Шукати обкладинки в інтернеті</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Синхронізовані тексти пісень</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Доступ до музики</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>Показувати погоду</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Місто</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Показувати на всіх робочих просторах</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемішати</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Колекція</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Ваші зображення</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Додати зображення…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Додати теку…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>Зображення робочого столу</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Зберігати історію буфера обміну</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Зберігати елементи протягом</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Клацання елемента</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>Ігноровані програми</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Додати програму…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Показувати завантаження на Острові</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Показувати поступ на Острові</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Повідомляти про завершення завантаження</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>Сповіщення програм</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Показувати сповіщення на Острові</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Зберігати список сповіщень</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Програми, що лишаються в куті</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Зберігати в теку</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Включати тінь вікна</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Зберігати нещодавні знімки екрана</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>Записи екрана</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Записувати мікрофон</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Записувати системний звук</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Показувати клацання</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Частота кадрів</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hex малими літерами</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Дзеркальне зображення</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Лінії кадрування</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Доступ до камери</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Повернути під Острів</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Активний статус</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Показувати диктування на Острові</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Зворотний відлік до наступної зустрічі</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Питати про зустрічі на Острові</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Показувати Асистента ШІ на Острові</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Гучність і яскравість</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Повністю заряджено</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Низький заряд батареї</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Бездротові навушники</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Накопичувачі</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>Тримати</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>Лівий {}</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>Правий {}</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>Клавіша {}</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>Уже використовується іншою програмою</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>На цій клавіатурі немає такої клавіші</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>На цій клавіатурі немає клавіші для одного з модифікаторів</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>Стільниця відхилила це скорочення</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>Клацніть поле й натисніть своє скорочення</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>Уже використовується стільницею · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>Додайте модифікатор (Ctrl/Alt/Super), щоб не конфліктувати з набором тексту</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>Уже використовується: {}</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>Порада: виберіть один бік (напр., правий {}), щоб утримання клавіші в повсякденних скороченнях ніколи не починало запис</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>Недоступно в цій розкладці клавіатури</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>Запускач програм</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>Вибір емодзі</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Перемикач програм</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>Знімок виділеної області</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>Інструменти знімків екрана</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Вийти з програми</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Сховати програму</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Подвійне натискання</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Утримання</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{} (у панелі)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити Налаштування</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Запитати Korvane</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Швидке керування</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Відкрити Острів</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Перекласти диктування</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Виправити виділене</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Редагувати виділене</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Перекласти виділене</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>Асистент: відповісти</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>Асистент: слухати</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Записати зустріч</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Захопити область</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Захопити текст</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Почати або зупинити запис екрана</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Показати дзеркало камери</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Додати нагадування</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Записати скорочення</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>Опис скорочення</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>Відновити типове скорочення</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>Перекласти диктування</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Виправити виділене</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Редагувати виділене</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>Утримуйте модифікатор, щоб записувати, як у рації; відпустіть, щоб зупинити й вставити текст.</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>Натисніть своє скорочення, щоб почати запис; натисніть ще раз, щоб зупинити.</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>Для перекладу потрібен готовий рушій — налаштуйте його в розділі Налаштування ▸ Диктування ▸ Переклад, де також можна вибрати мову перекладу.</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>Окреме скорочення, яке записує й перекладає на мову перекладу замість транскрибування.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Утримуйте, щоб записати переклад; відпустіть, щоб вставити його.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Натисніть, щоб записати й перекласти на мову перекладу.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Додати нагадування</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>Скажіть, про що й коли нагадати, — «зателефонувати Tolvi завтра о 17», «за 20 хвилин вийняти прання» — і це потрапить до ваших нагадувань. Острів покаже, що зрозумів, із кнопкою Повернути й вибором іншого часу одним клацанням. Працює, коли Korvane має доступ до ваших нагадувань: під’єднайте їх на сторінці Нагадування на Острові.</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>Двічі натисніть, скажіть, двічі натисніть знову.</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>Утримуйте, поки говорите, і відпустіть.</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>Натисніть, скажіть, натисніть знову — або утримуйте, поки говорите.</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>Натисніть, щоб почати, натисніть знову, щоб установити, — або утримуйте, поки говорите.</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Перекласти виділене</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>Виділіть будь-який текст і натисніть це скорочення, щоб побачити переклад, — ваш текст ніколи не змінюється.</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Перекладає текст, виділений у будь-якій програмі, і показує переклад на картці, що виринає з Острова, — в окремому вікні, коли диктування там не показується, — уже скопійованим до буфера обміну. Оригінал ніколи не змінюється. Мову перекладу виберіть у розділі Налаштування ▸ Виділений текст. Використовує рушій перекладу; з локальною моделлю ніщо не залишає цей комп’ютер. Якщо текст не виділено, нічого не відбувається.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>Натисніть, щоб перекласти виділений текст.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Натисніть, щоб перекласти виділений текст. (Утримання тут діє як одне натискання.)</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>Виділіть будь-який текст і натисніть це скорочення, щоб виправити граматику, правопис і пунктуацію на місці.</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Виправляє текст, виділений у будь-якій програмі, — граматику, правопис, пунктуацію та великі літери — і замінює його на місці. Мова визначається автоматично й ніколи не змінюється; виправляються лише явні помилки, ваші формулювання зберігаються, а одне скасування (Ctrl+Z) повертає все назад. Використовує той самий рушій, що й Очищення; з локальною моделлю ніщо не залишає цей комп’ютер. Якщо текст не виділено, нічого не відбувається.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Натисніть, щоб виправити виділений текст.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Натисніть, щоб виправити виділений текст. (Утримання тут діє як одне натискання.)</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>Виділіть будь-який текст, натисніть це скорочення й скажіть, що змінити, — переписаний текст замінить виділене.</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Переписує текст, виділений у будь-якій програмі, за вашою усною вказівкою — «зроби коротше», «перетвори на список», «відповідай, що я не можу у вівторок». Результат замінює виділене на місці, а одне скасування (Ctrl+Z) повертає все назад. Використовує той самий рушій, що й Очищення; з локальною моделлю ніщо не залишає цей комп’ютер. Якщо текст не виділено, нічого не відбувається.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Натисніть, промовте вказівку, а потім натисніть знову, щоб застосувати її.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Утримуйте, поки промовляєте вказівку; відпустіть, щоб застосувати її.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Асистент ШІ</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>Натисніть, щоб показати або сховати панель Асистента ШІ.</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>Показує або ховає панель Асистента ШІ — так само, як пункт «Показати Асистента ШІ» в меню піктограми в лотку.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповісти</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>Натисніть, щоб відповісти на останнє питання, не залишаючи дзвінка.</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>Працює з будь-якої програми, тож вам ніколи не доведеться клацати в панель, щоб отримати відповідь, — а саме це найімовірніше видало б асистента на камері. Панель з’являється, якщо її було сховано.</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>Натисніть, щоб відповісти на останнє питання з будь-якої програми.</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Почати або зупинити прослуховування</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>Натисніть, щоб почати або зупинити прослуховування асистентом з будь-якої програми.</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>Починає або зупиняє транскрибування дзвінка без перенесення фокуса на панель. Панель з’являється, щоб стан прослуховування було видно.</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>Натисніть, щоб почати прослуховування; натисніть ще раз, щоб зупинити.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Записати зустріч</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>Натисніть, щоб записати зустріч з будь-якої програми; натисніть ще раз, щоб зупинити.</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>Записує незаплановану зустріч і відкриває її на сторінці Зустрічі на Острові — або, коли зустріч уже записується, зупиняє запис і складає нотатки.</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>Натисніть, щоб записати зустріч; натисніть ще раз, щоб зупинити.</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>Вони працюють з будь-якої програми, навіть коли панель сховано.</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Знімки й записи екрана</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Захопити область</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>Натисніть, щоб зробити знімок частини екрана з будь-якої програми.</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Відкриває засіб вибору — проведіть по потрібному або натисніть Пробіл і клацніть вікно. Знімок потрапляє туди, куди вказують Налаштування ▸ Острів, і виринає з Острова. Так можна захопити відкрите меню: клацання на Острові закрило б його.</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>Натисніть, щоб зробити знімок частини екрана.</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Захопити текст</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>Натисніть, а потім проведіть по будь-якому тексту на екрані, щоб скопіювати його.</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>Читає слова у виділеній частині екрана — на зображенні, у відео, у вікні, яке не дає їх виділити, — і кладе їх у буфер обміну. Усе читається на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>Натисніть, а потім проведіть по тексту, щоб скопіювати його.</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Почати або зупинити запис екрана</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>Натисніть, щоб записувати екран з будь-якої програми; натисніть ще раз, щоб зупинити й зберегти.</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>Відкриває засіб вибору для запису — проведіть по області або клацніть вікно, потім натисніть Enter. Під час запису ті самі клавіші зупиняють його, а запис виринає з Острова й зберігається туди, куди вказують Налаштування ▸ Острів.</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>Натисніть, щоб почати запис; натисніть ще раз, щоб зупинити.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Піпетка</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>Натисніть, щоб вибрати колір будь-де на екрані.</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>Натисніть, щоб вибрати колір.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Дзеркало камери</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Показати дзеркало камери</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>Натисніть, щоб подивитися на себе в плаваючому дзеркалі з будь-якої програми; натисніть ще раз, щоб закрити його.</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>Відкриває дзеркало камери під Островом або там, де ви його востаннє залишили. Перетягніть його куди завгодно, змінюйте розмір за краї й наведіть на нього вказівник, щоб побачити параметри. Камера вимикається тієї миті, коли дзеркало закривається.</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>Натисніть, щоб показати або закрити дзеркало.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>Натисніть, щоб вимкнути всі мікрофони одразу; натисніть ще раз, щоб увімкнути їх.</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>Вимикає всі мікрофони цього комп’ютера, тож кожна програма — відеодзвінок, вкладка браузера — чує тишу, хоч би в якій ви були. Острів показує перекреслений мікрофон, доки ви його не ввімкнете. Диктування теж чує тишу.</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>Натисніть, щоб вимкнути або ввімкнути всі мікрофони.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Острів</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Відкрити Острів</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>Натисніть, щоб відкрити або закрити Острів з будь-якої програми.</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>Відкриває Острів на екрані, де ви працюєте, на сторінці, яку було відкрито востаннє, — так само, як пункт «Відкрити Острів» у меню піктограми в лотку. Натисніть ще раз, щоб закрити його.</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Швидке керування</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>Натисніть, щоб показати або сховати Швидке керування на Острові.</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>Відкриває Острів на сторінці Швидке керування, де кожна функція Korvane має власну плитку, — вмикайте чи вимикайте кожну й змінюйте мову диктування чи перекладу або модель, не відкриваючи Налаштувань. Утримання кнопки Диктувати на Острові теж відкриває її.</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Запитати Korvane</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>Натисніть, щоб поставити Korvane питання з будь-якої програми.</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>Відкриває Острів на сторінці Чат, готовий до питання. Наберіть — або продиктуйте своїм скороченням запису — і натисніть Enter: відповідь з’явиться одразу під питанням, у поточній розмові. Новий чат починає нову. Дзвінок, який записує асистент, триває далі.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити Налаштування</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>Натисніть, щоб відкрити Налаштування Korvane з будь-якої програми.</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>Відкриває вікно Налаштування Korvane звідусіль — так само, як пункт «Налаштування…» в меню піктограми в лотку, але працює, коли активна інша програма.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Диктування</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Виділений текст</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навігація</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation> (Утримання тут діє як одне натискання.)</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>Це скорочення працює, коли панель асистента у фокусі.</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Перетворює вказівник на перехрестя, де б ви не були — клацніть піксель, щоб скопіювати його колір, або натисніть Esc. Так можна взяти колір із відкритого меню: клацання на Острові закрило б його.</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Скорочення панелі</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>Працюють, коли фокус на панелі асистента, а також на сторінці Зустрічі на Острові.</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>Глобальне скорочення з тими самими клавішами має пріоритет над панеллю.</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>Відновити типові для панелі</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>Скорочення %1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Тригер</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Скорочення</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Натисніть клавіші…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Клавіша-модифікатор</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>Натисніть клавішу-модифікатор…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>Спрацьовувати з будь-якого боку</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>Розпізнавання мовлення для мови «{}» не встановлено на цьому комп’ютері. Установіть його системним менеджером пакунків (мовні моделі PocketSphinx).</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>Не встановлено аналізатора мовлення.</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>Невідомий рушій мовлення.</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>Зекономлений час</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Продиктовані слова</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеанси</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, one {≈ # слово на сеанс} few {≈ # слова на сеанс} many {≈ # слів на сеанс} other {≈ # слова на сеанс}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Час диктування</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>Зекономлений час порівнює ваш час диктування з набиранням тих самих слів зі швидкістю {count, plural, one {# слово} few {# слова} many {# слів} other {# слова}} за хвилину. Зберігаються лише кількості — ніколи ваш текст.</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, one {# слово} few {# слова} many {# слів} other {# слова}} · {sessions, plural, one {# сеанс} few {# сеанси} many {# сеансів} other {# сеансу}} · зекономлено {saved}</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>За весь час</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>Активності ще немає</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>Продиктуйте щось, і тут з’явиться статистика використання.</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Останні 14 днів</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Слова за день</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Щотижневий звіт</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Сповіщати щотижня</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>Короткий підсумок щотижня — продиктовані слова й час, зекономлений завдяки мовленню замість набору.</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Минулий тиждень</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Скинути статистику</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Скинути…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Скинути всю статистику?</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>Це остаточно обнулить усі лічильники використання. Історію транскрипцій це не зачепить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>Старіші файли моделей</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>Видалити старіші файли моделей?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Видалити файли</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Звільнити {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Це звільнить {} місця на диску.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Сам Linux: ядро, дисплейний сервер та інші системні процеси, разом.</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>ЦП: {}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>Пам’ять: {}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>Енергія: {}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>Процеси: {}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>ГП {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>Цей комп’ютер перегрівається, і Linux сповільнює його, щоб охолодити.</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>Тепловий стан: {}</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормальний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високий</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критичний</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>з {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>Тиск на пам’ять: {}. Саме тиск, а не обсяг використаної пам’яті, показує, чи вистачає цьому комп’ютеру пам’яті, — Linux навмисно займає решту кешем.</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>Кешовані файли: {} — пам’ять, яку Linux повертає, щойно вона потрібна програмі</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>Використано {} з {}, тиск {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>Отримано {} · Надіслано {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>Вільно {}</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>Майже заповнений</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>Доступно {} з {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>Читання {} · Запис {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>Вентилятор {}: {}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>Вентилятори вимкнені</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>Енергоефективні ядра: {}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>Продуктивні ядра: {}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>Ядра: {}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>Час роботи: {}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>Системні процеси</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>Це поле приймає лише цифри.</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Це поле вміщує щонайбільше {count, plural, one {# символ} few {# символи} many {# символів} other {# символу}}.</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>Співбесіди з кандидатами</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Мітка</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Час вийшов</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Таймер на {} завершився о {}</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Співрозмовники</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>Відповісти на це питання</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>Модель мовлення ще не завантажено. Відкрийте Налаштування ▸ Диктування ▸ Модель мовлення й завантажте її.</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Текст задовгий для обробки.</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>Переклад повернувся порожнім.</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Перекладати диктування на</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Рушій перекладу</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>Виберіть, що перекладатиме ваше диктування, — локальну модель або одну з ваших моделей із розділу Моделі рушіїв. Перекласти виділене теж використовує цей рушій.</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>Натисніть скорочення для перекладу й говоріть — Korvane вставить сказане цією мовою. Мову також можна вибрати на сторінці Швидке керування вгорі екрана.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>Налаштуйте вибраний рушій у розділі Моделі рушіїв, щоб увімкнути скорочення для перекладу.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>Зупинити редагування</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>Зупинити переклад</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Редагування…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Переклад…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Транскрибування…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>Увімкнути доступ для скорочень…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Розблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Зупинити: {}</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Нотатки зустрічей</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Відкрити Острів</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>Сховати Асистента ШІ</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>Показати Асистента ШІ</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>Про Korvane</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Ласкаво просимо до Korvane…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>Оновлення надходять через менеджер пакунків</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Вийти з Korvane</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>Відв’язати зустріч</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>Доступне оновлення</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>Не вдалося записати нагадування.</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane не вдалося записати цю зміну у файл нагадування, тож файл залишився як був.</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>Це нагадування завелике для збереження, тож його файл залишився як був.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Цього нагадування більше немає.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane не може дістатися до ваших нагадувань.</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>Голосові команди</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>Промовляйте ці англійські фрази під час диктування, щоб керувати текстом.</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Заміни</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>Виправляйте слова, які модель розпізнає неправильно, — імена, бренди, технічні терміни. Якщо транскрипція містить вимовлену фразу, її буде замінено перед вставленням тексту. Зіставлення не зважає на регістр і стосується лише цілих слів.</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>Замін ще немає</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Навчіть Korvane писати слова, які вона чує неправильно.</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>Додати заміну</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Приклади</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>відкидає диктування</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>Заповнити екран</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Умістити на екрані</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>Розтягнути на весь екран</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Ваші зображення</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Кожні 15 хвилин</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>Після пробудження</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>Ясно</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Переважно ясно</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Мінлива хмарність</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Хмарно</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>Крижаний туман</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>Слабка мряка</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Мряка</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>Сильна мряка</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>Крижана мряка</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>Сильна крижана мряка</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Слабкий дощ</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Дощ</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>Сильний дощ</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>Крижаний дощ</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>Сильний крижаний дощ</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Слабкий сніг</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Сніг</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Сильний сніг</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>Снігова крупа</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>Слабкі зливи</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Зливи</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>Сильні зливи</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Снігові зливи</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>Сильні снігові зливи</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Грози</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>Грози з градом</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>Грози з великим градом</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>ПнПнСх</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>ПнСх</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>СхПнСх</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Сх</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>СхПдСх</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>ПдСх</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>ПдПдСх</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Пд</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>ПдПдЗх</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>ПдЗх</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>ЗхПдЗх</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Зх</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ЗхПнЗх</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>ПнЗх</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>ПнПнЗх</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низький</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Помірний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високий</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Дуже високий</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Екстремальний</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>Служба погоди не відповіла вчасно.</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>Відповідь служби погоди завелика.</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>Адреса служби погоди не є захищеною вебадресою.</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>Запит погоди скасовано.</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>Служба погоди переспрямувала запит деінде.</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>Не вдалося зв’язатися зі службою погоди.</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>Це місце не має дійсних координат.</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>Служба погоди відхилила запит.</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>Служба погоди відповіла помилкою.</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>Ваш тиждень із Korvane</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>Ви зекономили {saved}, говорячи замість друкувати, — {words, plural, one {# слово} few {# слова} many {# слів} other {# слова}} за {sessions, plural, one {# сеанс} few {# сеанси} many {# сеансів} other {# сеансу}}.</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>Минулого тижня ви продиктували {words, plural, one {# слово} few {# слова} many {# слів} other {# слова}} за {sessions, plural, one {# сеанс} few {# сеанси} many {# сеансів} other {# сеансу}}.</translation>
    </message>
</context>
</TS>
