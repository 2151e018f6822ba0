<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConvertCommand</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose playlist to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose playlist to create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
    %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name must hold .m3u, compared exactly, or end in one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the playlist being converted, so it cannot also be the converted playlist. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ISO-8859-1 copy written beside %1 would be %2, the playlist being converted. Choose another name or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ISO-8859-1 copy %1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No writes the WPL playlist and keeps the copy as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written, but a file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written, but its ISO-8859-1 copy %2 was not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ISO-8859-1 copy %1 was not written: the existing file is kept as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was converted, with these notes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>not a PLS playlist: it does not begin with [playlist]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an ASX playlist: it is neither XML nor a [Reference] list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the [Reference] list is longer than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an %1 playlist: its root element is &lt;%2&gt;, not &lt;%3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a %1 playlist: its root element is &lt;%2&gt;, not &lt;%3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a document type declaration with declarations of its own is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entity declaration is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elements nest more than %1 deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment is longer than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a processing instruction is longer than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a declaration is longer than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a reference is longer than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a piece of markup is longer than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tag is longer than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &lt;%1&gt; tag is longer than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &lt;/%1&gt; tag is longer than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document ends before it is closed: &lt;%1&gt; is still open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read to its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be saved to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be put in the place of the existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a temporary file that could not be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is in use by another conversion, or is this conversion&apos;s own input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is being written by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is longer than %2 MiB: this is not a playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file changed while it was read; convert it again once it is saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder takes no new file, so it is written in place, and its file system cannot set aside the space first, so that a full disk could cut it short: nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder; the output must name a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>was written only in part: it holds the first %1 byte(s) of the new document, </source>
        <translation>
            <numerusform>was written only in part: it holds the first %1 byte of the new document, </numerusform>
            <numerusform>was written only in part: it holds the first %1 bytes of the new document, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>then the old file&apos;s last %1 byte(s).</source>
        <translation>
            <numerusform>then the old file&apos;s last %1 byte.</numerusform>
            <numerusform>then the old file&apos;s last %1 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>and nothing of the old file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was not written. The existing file was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existing file was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was not written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatFilters</name>
    <message>
        <source>%1 Playlist (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All playlists (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
        <source>%n lines hold a NUL byte, which ends them as players read them; the rest was dropped (first on line %1)</source>
        <translation>
            <numerusform>%n line holds a NUL byte, which ends it as players read it; the rest was dropped (first on line %1)</numerusform>
            <numerusform>%n lines hold a NUL byte, which ends them as players read them; the rest was dropped (first on line %1)</numerusform>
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
    <message numerus="yes">
        <source>%n entries held characters that XML cannot hold, each written as U+FFFD (first on line %1)</source>
        <translation>
            <numerusform>%n entry held characters that XML cannot hold, each written as U+FFFD (first on line %1)</numerusform>
            <numerusform>%n entries held characters that XML cannot hold, each written as U+FFFD (first on line %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>written in place: its folder does not accept new files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends its lines with carriage returns alone (a classic Mac file); its lines ran together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--decode-uris reads them as paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rebase rewrites them for its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n texts or entries held C1 controls (as &quot;&amp;#146;&quot;), read as the Windows-1252 characters they stand for (first on line %1)</source>
        <translation>
            <numerusform>%n text or entry held C1 controls (as &quot;&amp;#146;&quot;), read as the Windows-1252 characters they stand for (first on line %1)</numerusform>
            <numerusform>%n texts or entries held C1 controls (as &quot;&amp;#146;&quot;), read as the Windows-1252 characters they stand for (first on line %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file has no byte-order mark but reads like UTF-16 (a NUL in every other byte); save it as UTF-8, or as UTF-16 with its mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the playlist&apos;s title held characters that XML cannot hold, each written as U+FFFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; tamvero-convert %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamvero::TForm1</name>
    <message>
        <source>If input is a .m3u8 file (utf-8 encoded) a .m3u file (ansi encoded) will also be created </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove absolute path from start if found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks converted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove absolute path from start if found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed from the start of each track&apos;s path, so that the path becomes relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a playlist to convert, then where to save the converted playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends Tamvero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist being written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO-8859-1 copy being written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker&apos;s web page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamvero::TamveroApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
