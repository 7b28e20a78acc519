<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the interface-language tests: one text each from QML, a view model
     and the services, and a count's text, so a test can see each of them switch language. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copy version and system details for support</source>
        <translation>Version und Systemangaben für den Support kopieren</translation>
    </message>
</context>
<context>
    <name>AboutCard</name>
    <message>
        <source>Version {} ({})</source>
        <translation>Version {} (Build {})</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, one {# Wort} other {# Wörter}}</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
</context>
</TS>
