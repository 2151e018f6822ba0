<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Findings</name>
    <message numerus="yes">
        <source>%n entries do not begin with the prefix and keep their path (first on line %1)</source>
        <translation>
            <numerusform>%n entry does not begin with the prefix and keeps its path (first on line %1)</numerusform>
            <numerusform>%n entries do not begin with the prefix and keep their path (first on line %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the ISO-8859-1 copy lost characters it cannot hold, written as &quot;?&quot; (first on line %1)</source>
        <translation>
            <numerusform>%n line of the ISO-8859-1 copy lost characters it cannot hold, written as &quot;?&quot; (first on line %1)</numerusform>
            <numerusform>%n lines of the ISO-8859-1 copy lost characters it cannot hold, written as &quot;?&quot; (first on line %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the text ends at byte 26 on line %1; the %n bytes after it were ignored</source>
        <translation>
            <numerusform>the text ends at byte 26 on line %1; the %n byte after it was ignored</numerusform>
            <numerusform>the text ends at byte 26 on line %1; the %n bytes after it were ignored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold a carriage return that does not end them, which was dropped (first on line %1)</source>
        <translation>
            <numerusform>%n line holds a carriage return that does not end it, which was dropped (first on line %1)</numerusform>
            <numerusform>%n lines hold a carriage return that does not end them, which was dropped (first on line %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are file: URIs, kept as written</source>
        <translation>
            <numerusform>%n entry is a file: URI, kept as written</numerusform>
            <numerusform>%n entries are file: URIs, kept as written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file: URIs were read as the paths they name</source>
        <translation>
            <numerusform>%n file: URI was read as the path it names</numerusform>
            <numerusform>%n file: URIs were read as the paths they name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries now begin with a separator: the prefix has no final separator (first on line %1)</source>
        <translation>
            <numerusform>%n entry now begins with a separator: the prefix has no final separator (first on line %1)</numerusform>
            <numerusform>%n entries now begin with a separator: the prefix has no final separator (first on line %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative entries name their files from the playlist&apos;s folder, but the WPL playlist is in another</source>
        <translation>
            <numerusform>%n relative entry names its file from the playlist&apos;s folder, but the WPL playlist is in another</numerusform>
            <numerusform>%n relative entries name their files from the playlist&apos;s folder, but the WPL playlist is in another</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are only spaces or tabs (first on line %1)</source>
        <translation>
            <numerusform>%n entry is only spaces or tabs (first on line %1)</numerusform>
            <numerusform>%n entries are only spaces or tabs (first on line %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries repeat an earlier one, kept as players keep them (first on line %1)</source>
        <translation>
            <numerusform>%n entry repeats an earlier one, kept as players keep them (first on line %1)</numerusform>
            <numerusform>%n entries repeat an earlier one, kept as players keep them (first on line %1)</numerusform>
        </translation>
    </message>
</context>
</TS>
