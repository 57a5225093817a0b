<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>Analyses</name>
    <message>
        <source>Text analysis</source>
        <translation>Анализ на текст</translation>
    </message>
    <message>
        <source>Word frequency</source>
        <translation>Честота на думите</translation>
    </message>
    <message>
        <source>Words occurances</source>
        <translation>Срещания на думи</translation>
    </message>
    <message>
        <source>Latin conversion</source>
        <translation>Преобразуване от латиница</translation>
    </message>
    <message>
        <source>Word group frequency</source>
        <translation>Честота на групите думи</translation>
    </message>
    <message>
        <source>All word forms</source>
        <translation>Всички словоформи</translation>
    </message>
</context>
<context>
    <name>Analyze</name>
    <message>
        <source>Analyze not defined yet</source>
        <translation>Анализът още не е определен</translation>
    </message>
    <message>
        <source>Cannot open source file</source>
        <translation>Изходният файл не може да се отвори</translation>
    </message>
    <message>
        <source>Cannot open destination file</source>
        <translation>Файлът за резултата не може да се отвори</translation>
    </message>
    <message>
        <source>Cannot write destination file
</source>
        <translation>Файлът за резултата не може да се запише
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>Encodings</name>
    <message>
        <source>No conversion</source>
        <translation>Без преобразуване</translation>
    </message>
    <message>
        <source>DOS cyrillic</source>
        <translation>DOS кирилица</translation>
    </message>
    <message>
        <source>DOS russian cyrillic</source>
        <translation>DOS руска кирилица</translation>
    </message>
    <message>
        <source>Windows cyrillic</source>
        <translation>Windows кирилица</translation>
    </message>
    <message>
        <source>Latin cyrillic</source>
        <translation>Кирилица на латиница</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>The character "%1" (U+%2) cannot be used: the dictionary knows only the letters of the Windows Cyrillic code page.</source>
        <translation>Знакът „%1“ (U+%2) не може да се използва: речникът познава само буквите на кодовата таблица Windows Cyrillic.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Analy&amp;ze...</source>
        <translation>&amp;Анализ...</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Изход	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Alphabetical list</source>
        <translation>&amp;Азбучен списък</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Статистика...</translation>
    </message>
    <message>
        <source>Search &amp;word</source>
        <translation>Търсене на &amp;дума</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Каскадно</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Мозайка</translation>
    </message>
    <message>
        <source>Arrange &amp;icons</source>
        <translation>Подреждане на &amp;иконите</translation>
    </message>
    <message>
        <source>C&amp;lose all</source>
        <translation>&amp;Затваряне на всички</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Съдържание</translation>
    </message>
    <message>
        <source>&amp;Using help</source>
        <translation>&amp;Как се ползва помощта</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;За програмата...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Изглед</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Търсене</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменти</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Прозорец</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>Access online help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Help table of contents</source>
        <translation>Съдържание на помощта</translation>
    </message>
    <message>
        <source>Help on using online Help</source>
        <translation>Как се ползва помощта</translation>
    </message>
    <message>
        <source>About the Dictionary application</source>
        <translation>За речника</translation>
    </message>
    <message>
        <source>Analyze text file</source>
        <translation>Анализ на текстов файл</translation>
    </message>
    <message>
        <source>Search for word in the dictionary</source>
        <translation>Търсене на дума в речника</translation>
    </message>
    <message>
        <source>Quits Dictionary</source>
        <translation>Изход от речника</translation>
    </message>
    <message>
        <source>Window arrangement and selection</source>
        <translation>Подреждане и избор на прозорци</translation>
    </message>
    <message>
        <source>Cascades open windows</source>
        <translation>Подрежда отворените прозорци каскадно</translation>
    </message>
    <message>
        <source>Tiles open windows</source>
        <translation>Подрежда отворените прозорци като мозайка</translation>
    </message>
    <message>
        <source>Arranges iconic windows along bottom</source>
        <translation>Подрежда смалените прозорци долу</translation>
    </message>
    <message>
        <source>Closes all open windows</source>
        <translation>Затваря всички отворени прозорци</translation>
    </message>
    <message>
        <source>Changes the size of the window</source>
        <translation>Променя размера на прозореца</translation>
    </message>
    <message>
        <source>Moves the window to another position</source>
        <translation>Премества прозореца</translation>
    </message>
    <message>
        <source>Reduces the window to an icon</source>
        <translation>Смалява прозореца до икона</translation>
    </message>
    <message>
        <source>Enlarges the window to it maximum size</source>
        <translation>Уголемява прозореца до най-голям размер</translation>
    </message>
    <message>
        <source>Switches to next window</source>
        <translation>Преминава към следващия прозорец</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Затваря прозореца</translation>
    </message>
    <message>
        <source>Restores the window to its previous size</source>
        <translation>Връща предишния размер на прозореца</translation>
    </message>
    <message>
        <source>Opens task list</source>
        <translation>Отваря списъка със задачи</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Действия с файлове</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>&amp;Accented font</source>
        <translation>Шрифт с &amp;ударения</translation>
    </message>
    <message>
        <source>&amp;Show splash screen</source>
        <translation>&amp;Начален екран</translation>
    </message>
    <message>
        <source>Show alpha&amp;bet view</source>
        <translation>&amp;Азбучен списък при стартиране</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message>
        <source>&amp;Word description</source>
        <translation>Описание на &amp;думата</translation>
    </message>
    <message>
        <source>&amp;Form description</source>
        <translation>Описание на &amp;формата</translation>
    </message>
    <message>
        <source>Additional word &amp;information</source>
        <translation>&amp;Допълнителни сведения за думата</translation>
    </message>
    <message>
        <source>&amp;Accents</source>
        <translation>&amp;Ударения</translation>
    </message>
    <message>
        <source>&amp;Rarity information</source>
        <translation>&amp;Рядкост</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Описания</translation>
    </message>
    <message>
        <source>&amp;Short</source>
        <translation>&amp;Кратки</translation>
    </message>
    <message>
        <source>&amp;Long</source>
        <translation>&amp;Дълги</translation>
    </message>
    <message>
        <source>Found forms</source>
        <translation>Намерени форми</translation>
    </message>
    <message>
        <source>Generated forms</source>
        <translation>Образувани форми</translation>
    </message>
    <message>
        <source>&amp;Generate forms</source>
        <translation>&amp;Образуване на формите</translation>
    </message>
</context>
<context>
    <name>TAlphabetWindow</name>
    <message>
        <source>Alphabetical list: %1 - %2 words</source>
        <translation>Азбучен списък: %1 - %2 думи</translation>
    </message>
</context>
<context>
    <name>TAnalyzeDialog</name>
    <message>
        <source>Analyze file</source>
        <translation>Анализ на файл</translation>
    </message>
    <message>
        <source>CR LF (Windows)</source>
        <translation>CR LF (Windows)</translation>
    </message>
    <message>
        <source>LF (Unix)</source>
        <translation>LF (Unix)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Преглед...</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>П&amp;реглед...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>&amp;Source file:</source>
        <translation>&amp;Изходен файл:</translation>
    </message>
    <message>
        <source>&amp;Conversion:</source>
        <translation>&amp;Кодиране:</translation>
    </message>
    <message>
        <source>&amp;Destination file:</source>
        <translation>&amp;Файл за резултата:</translation>
    </message>
    <message>
        <source>Con&amp;version:</source>
        <translation>Ко&amp;диране:</translation>
    </message>
    <message>
        <source>&amp;Line ends:</source>
        <translation>&amp;Краища на редовете:</translation>
    </message>
    <message>
        <source>&amp;Analysis type:</source>
        <translation>&amp;Вид анализ:</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Текстови файлове (*.txt);;Всички файлове (*)</translation>
    </message>
</context>
<context>
    <name>TDictAboutDlg</name>
    <message>
        <source>Tolkara</source>
        <translation>Толкара</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Dictionary of Bulgarian spelling and pronunciation</source>
        <translation>Речник на българския правопис и произношение</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Made by the Tolkara project.
Free to use and to share.</source>
        <translation>Създаден от проекта „Толкара“.
Свободен за ползване и споделяне.</translation>
    </message>
    <message>
        <source>Lexicography:

Computational Linguistics:

Software Implementation:</source>
        <translation>Лексикография:

Компютърна лингвистика:

Програмиране:</translation>
    </message>
    <message>
        <source>The Tolkara lexicographers

The Tolkara linguistics team

The Tolkara developers</source>
        <translation>Лексикографите на „Толкара“

Екипът по лингвистика на „Толкара“

Разработчиците на „Толкара“</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tolkara is free software: you may share and change it under the &lt;a href="https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"&gt;GNU General Public License, version 2 or later&lt;/a&gt;. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Dictionary data:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Lemmas and word forms: hunspell-bg by Anton Zinoviev, Borislav Mitev and Radostin Radnev (GPL-2).&lt;/li&gt;&lt;li&gt;Stress of lemmas: Wiktionary contributors, through WikDict and FreeDict (&lt;a href="https://creativecommons.org/licenses/by-sa/3.0/"&gt;CC BY-SA 3.0&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Inflection classes, descriptions, stress rules and predictions: the Tolkara project (GPL-2 or later).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;„Толкара“ е свободен софтуер: можете да го споделяте и променяте според &lt;a href="https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"&gt;GNU General Public License, версия 2 или по-нова&lt;/a&gt;. Предоставя се без никаква гаранция.&lt;/p&gt;&lt;p&gt;Данни на речника:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Основни форми и словоформи: hunspell-bg от Антон Зиновиев, Борислав Митев и Радостин Раднев (GPL-2).&lt;/li&gt;&lt;li&gt;Ударения на основните форми: сътрудниците на Уикиречник, чрез WikDict и FreeDict (&lt;a href="https://creativecommons.org/licenses/by-sa/3.0/"&gt;CC BY-SA 3.0&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Класове на словоизменение, описания, правила за ударението и предвиждания: проектът „Толкара“ (GPL-2 или по-нова).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>TDictFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Лента с инструменти</translation>
    </message>
</context>
<context>
    <name>TDictListWindow</name>
    <message>
        <source>Word</source>
        <translation>Дума</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Grammar</source>
        <translation>Граматика</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Бележки</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Запис като...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печат...</translation>
    </message>
</context>
<context>
    <name>TDictMDIClient</name>
    <message>
        <source>Loading dictionary</source>
        <translation>Зареждане на речника</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>The dictionary cannot be loaded: %1</source>
        <translation>Речникът не може да се зареди: %1</translation>
    </message>
    <message>
        <source>The dictionary is damaged and was not loaded: %1</source>
        <translation>Речникът е повреден и не беше зареден: %1</translation>
    </message>
    <message>
        <source>Alphabetical list</source>
        <translation>Азбучен списък</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Съобщения</translation>
    </message>
    <message>
        <source>Words: %1
Forms: %2
</source>
        <translation>Думи: %1
Форми: %2
</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Word not found</source>
        <translation>Думата не е намерена</translation>
    </message>
    <message>
        <source>Did you mean:</source>
        <translation>Може би търсите:</translation>
    </message>
    <message>
        <source>Paradigm - </source>
        <translation>Парадигма - </translation>
    </message>
</context>
<context>
    <name>TEnterWordDialog</name>
    <message>
        <source>&amp;Orignal:</source>
        <translation>&amp;Оригинал:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Замяна &amp;с:</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Предложения:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замяна</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавяне</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропускане</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>TFrequencyAnalyzeDialog</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Подреждане</translation>
    </message>
    <message>
        <source>&amp;No sorting</source>
        <translation>&amp;Без подреждане</translation>
    </message>
    <message>
        <source>Sort by &amp;word</source>
        <translation>По &amp;дума</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>По &amp;срещания</translation>
    </message>
    <message>
        <source>Sort by &amp;unique hits</source>
        <translation>По &amp;еднозначни срещания</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Възходящо</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Tolkara Help</source>
        <translation>Помощ за „Толкара“</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Съдържание</translation>
    </message>
    <message>
        <source>qrc:/help/guide.html</source>
        <translation>qrc:/help/guide_bg.html</translation>
    </message>
</context>
<context>
    <name>TInputWordDialog</name>
    <message>
        <source>Input word</source>
        <translation>Въвеждане на дума</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>&amp;Word:</source>
        <translation>&amp;Дума:</translation>
    </message>
</context>
<context>
    <name>TProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Напредък</translation>
    </message>
</context>
<context>
    <name>TPromptOptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Prompt for unknown words</source>
        <translation>Питане за непознати думи</translation>
    </message>
</context>
<context>
    <name>TSearchBox</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Търсене (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Search box</source>
        <translation>Поле за търсене</translation>
    </message>
</context>
<context>
    <name>TTextAnalyzeDialog</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Show &amp;forms info</source>
        <translation>Сведения за &amp;формите</translation>
    </message>
    <message>
        <source>Show s&amp;tatistics</source>
        <translation>&amp;Статистика</translation>
    </message>
    <message>
        <source>Show &amp;unknown words</source>
        <translation>&amp;Непознати думи</translation>
    </message>
    <message>
        <source>Show &amp;main forms</source>
        <translation>&amp;Основни форми</translation>
    </message>
    <message>
        <source>Show &amp;additional info</source>
        <translation>&amp;Допълнителни сведения</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Описания</translation>
    </message>
    <message>
        <source>&amp;Code</source>
        <translation>&amp;Код</translation>
    </message>
    <message>
        <source>&amp;Short</source>
        <translation>&amp;Кратки</translation>
    </message>
    <message>
        <source>&amp;Long</source>
        <translation>&amp;Дълги</translation>
    </message>
</context>
<context>
    <name>TUnknownWordsAnalyzeDialog</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>&amp;Known words</source>
        <translation>&amp;Познати думи</translation>
    </message>
    <message>
        <source>&amp;Unknown words</source>
        <translation>&amp;Непознати думи</translation>
    </message>
    <message>
        <source>&amp;Main forms only</source>
        <translation>Само &amp;основни форми</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>&amp;Sort words</source>
        <translation>&amp;Подреждане на думите</translation>
    </message>
    <message>
        <source>&amp;Line numbers</source>
        <translation>&amp;Номера на редовете</translation>
    </message>
    <message>
        <source>&amp;Duplicated words</source>
        <translation>&amp;Повторени думи</translation>
    </message>
</context>
</TS>