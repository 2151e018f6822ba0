<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Arguments</name>
    <message>
        <source>Usage: tamvero [FILE]...
Converts playlists in a window. Each FILE is converted as if it had been chosen in
the open dialog, one after another.

  --help     show this help and end
  --version  show the version and end
  --         take every argument after it as a FILE, also one that begins with &quot;-&quot;

The manual: %1, and man tamvero.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamvero takes the playlists to convert, and --help and --version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
    %1.</source>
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
        <source>The music folder %1, the fourth setting in Tamvero.ini, could not be opened: %2. Tracks that are missing were not looked for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These folders of the music folder could not be read, and the tracks in them were not looked for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <translation>
            <numerusform>and %1 more</numerusform>
            <numerusform>and %1 more</numerusform>
        </translation>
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
        <source>an HLS stream playlist, not a list of tracks</source>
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
    <message>
        <source>the file appeared while the conversion ran, and replacing it was never agreed to</source>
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
    <name>Findings</name>
    <message>
        <source>written in place: its folder does not accept new files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>First on line %1</source>
        <translation>
            <numerusform>On line %1</numerusform>
            <numerusform>First on line %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First on line %1: %2</source>
        <translation>
            <numerusform>On line %1: %2</numerusform>
            <numerusform>First on line %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first is %1</source>
        <translation>
            <numerusform>It is %1</numerusform>
            <numerusform>The first is %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries do not begin with the path to remove, so they keep their whole path</source>
        <translation>
            <numerusform>%n entry does not begin with the path to remove, so it keeps its whole path</numerusform>
            <numerusform>%n entries do not begin with the path to remove, so they keep their whole path</numerusform>
        </translation>
    </message>
    <message>
        <source>If the path is mistyped, correct it in &quot;%1&quot; and convert again; the third setting in Tamvero.ini is the path the box shows at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries keep their absolute path, as no path to remove is given</source>
        <translation>
            <numerusform>%n entry keeps its absolute path, as no path to remove is given</numerusform>
            <numerusform>%n entries keep their absolute path, as no path to remove is given</numerusform>
        </translation>
    </message>
    <message>
        <source>To make them relative, type the folder they begin with in &quot;%1&quot; and convert again; the third setting in Tamvero.ini is the path the box shows at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the ISO-8859-1 copy (.m3u) lost characters it cannot hold, written there as &quot;?&quot;</source>
        <translation>
            <numerusform>%n line of the ISO-8859-1 copy (.m3u) lost characters it cannot hold, written there as &quot;?&quot;</numerusform>
            <numerusform>%n lines of the ISO-8859-1 copy (.m3u) lost characters it cannot hold, written there as &quot;?&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist ends early, on line %1, at an end-of-file mark (the character Ctrl+Z of old DOS files); the %n bytes after it were left out</source>
        <translation>
            <numerusform>The playlist ends early, on line %1, at an end-of-file mark (the character Ctrl+Z of old DOS files); the %n byte after it was left out</numerusform>
            <numerusform>The playlist ends early, on line %1, at an end-of-file mark (the character Ctrl+Z of old DOS files); the %n bytes after it were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold a hidden line-end character (carriage return) within them, which was left out</source>
        <translation>
            <numerusform>%n line holds a hidden line-end character (carriage return) within it, which was left out</numerusform>
            <numerusform>%n lines hold a hidden line-end character (carriage return) within them, which was left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold a zero byte (NUL), where players stop reading a line; the rest of the line was left out</source>
        <translation>
            <numerusform>%n line holds a zero byte (NUL), where players stop reading a line; the rest of the line was left out</numerusform>
            <numerusform>%n lines hold a zero byte (NUL), where players stop reading a line; the rest of the line was left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries hold an end-of-file mark (the character Ctrl+Z of old DOS files), where players stop reading; the rest of the entry was left out</source>
        <translation>
            <numerusform>%n entry holds an end-of-file mark (the character Ctrl+Z of old DOS files), where players stop reading; the rest of the entry was left out</numerusform>
            <numerusform>%n entries hold an end-of-file mark (the character Ctrl+Z of old DOS files), where players stop reading; the rest of the entry was left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are file: addresses, kept as written</source>
        <translation>
            <numerusform>%n entry is a file: address, kept as written</numerusform>
            <numerusform>%n entries are file: addresses, kept as written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file: addresses were read as the paths they name</source>
        <translation>
            <numerusform>%n file: address was read as the path it names</numerusform>
            <numerusform>%n file: addresses were read as the paths they name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries begin with a folder separator once the path is removed, which makes them absolute: the path to remove does not end with one</source>
        <translation>
            <numerusform>%n entry begins with a folder separator once the path is removed, which makes it absolute: the path to remove does not end with one</numerusform>
            <numerusform>%n entries begin with a folder separator once the path is removed, which makes them absolute: the path to remove does not end with one</numerusform>
        </translation>
    </message>
    <message>
        <source>End the path in &quot;%1&quot; with the separator the entries use, such as &quot;/&quot;, and convert again; the third setting in Tamvero.ini is the path the box shows at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries still begin with a folder separator once the path is removed, which makes them absolute: they hold a doubled separator</source>
        <translation>
            <numerusform>%n entry still begins with a folder separator once the path is removed, which makes it absolute: it holds a doubled separator</numerusform>
            <numerusform>%n entries still begin with a folder separator once the path is removed, which makes them absolute: they hold a doubled separator</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are the path to remove alone, and name its folder, not a track; they are written as &quot;.&quot; or &quot;./&quot;, that folder</source>
        <translation>
            <numerusform>%n entry is the path to remove alone, and names its folder, not a track; it is written as &quot;.&quot; or &quot;./&quot;, that folder</numerusform>
            <numerusform>%n entries are the path to remove alone, and name its folder, not a track; they are written as &quot;.&quot; or &quot;./&quot;, that folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative entries name their files from the original playlist&apos;s folder, but the new playlist is saved in another</source>
        <translation>
            <numerusform>%n relative entry names its file from the original playlist&apos;s folder, but the new playlist is saved in another</numerusform>
            <numerusform>%n relative entries name their files from the original playlist&apos;s folder, but the new playlist is saved in another</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the new playlist in the same folder as the original, so that they name the same files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries named no file and were found again in the music folder</source>
        <translation>
            <numerusform>%n entry named no file and was found again in the music folder</numerusform>
            <numerusform>%n entries named no file and were found again in the music folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name no file, and no file of their names is in the music folder: they keep their paths</source>
        <translation>
            <numerusform>%n entry names no file, and no file of its name is in the music folder: it keeps its path</numerusform>
            <numerusform>%n entries name no file, and no file of their names is in the music folder: they keep their paths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name no file, and several files of the music folder match each equally well: they keep their paths</source>
        <translation>
            <numerusform>%n entry names no file, and several files of the music folder match it equally well: it keeps its path</numerusform>
            <numerusform>%n entries name no file, and several files of the music folder match each equally well: they keep their paths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name no file, and the files of the music folder that match them have names the new playlist cannot hold: they keep their paths</source>
        <translation>
            <numerusform>%n entry names no file, and the file of the music folder that matches it has a name the new playlist cannot hold: it keeps its path</numerusform>
            <numerusform>%n entries name no file, and the files of the music folder that match them have names the new playlist cannot hold: they keep their paths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are only spaces or tabs, and name no file</source>
        <translation>
            <numerusform>%n entry is only spaces or tabs, and names no file</numerusform>
            <numerusform>%n entries are only spaces or tabs, and name no file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries repeat an earlier one; they are kept, as players keep them</source>
        <translation>
            <numerusform>%n entry repeats an earlier one; it is kept, as players keep them</numerusform>
            <numerusform>%n entries repeat an earlier one; they are kept, as players keep them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries lost characters that ISO-8859-1 cannot hold, written as &quot;?&quot;; an M3U8 playlist holds them all</source>
        <translation>
            <numerusform>%n entry lost characters that ISO-8859-1 cannot hold, written as &quot;?&quot;; an M3U8 playlist holds them all</numerusform>
            <numerusform>%n entries lost characters that ISO-8859-1 cannot hold, written as &quot;?&quot;; an M3U8 playlist holds them all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries held line breaks, which the new playlist cannot hold, written as spaces</source>
        <translation>
            <numerusform>%n entry held a line break, which the new playlist cannot hold, written as a space</numerusform>
            <numerusform>%n entries held line breaks, which the new playlist cannot hold, written as spaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries held characters that the new playlist cannot hold, such as control characters; each was written as the replacement character U+FFFD</source>
        <translation>
            <numerusform>%n entry held characters that the new playlist cannot hold, such as control characters; each was written as the replacement character U+FFFD</numerusform>
            <numerusform>%n entries held characters that the new playlist cannot hold, such as control characters; each was written as the replacement character U+FFFD</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist&apos;s title held characters that the new playlist cannot hold, such as control characters; each was written as the replacement character U+FFFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist holds rules by which Windows Media Player chooses tracks (a smart playlist): they are not converted, only the tracks it lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entry numbers from 1 to the highest have no entry; the entries keep the order of their numbers</source>
        <translation>
            <numerusform>%n entry number from 1 to the highest has no entry; the entries keep the order of their numbers</numerusform>
            <numerusform>%n entry numbers from 1 to the highest have no entry; the entries keep the order of their numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries have a number that an earlier entry had; both are kept, in the order they came</source>
        <translation>
            <numerusform>%n entry has a number that an earlier entry had; both are kept, in the order they came</numerusform>
            <numerusform>%n entries have a number that an earlier entry had; both are kept, in the order they came</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries have numbers out of range (0, negative, or of more than 18 digits) and were left out</source>
        <translation>
            <numerusform>%n entry has a number out of range (0, negative, or of more than 18 digits) and was left out</numerusform>
            <numerusform>%n entries have numbers out of range (0, negative, or of more than 18 digits) and were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name no file and were left out</source>
        <translation>
            <numerusform>%n entry names no file and was left out</numerusform>
            <numerusform>%n entries name no file and were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name other playlists (&lt;entryref&gt;), each written as an entry that names its playlist, as Windows Media Player opens it</source>
        <translation>
            <numerusform>%n entry names another playlist (&lt;entryref&gt;), written as an entry that names that playlist, as Windows Media Player opens it</numerusform>
            <numerusform>%n entries name other playlists (&lt;entryref&gt;), each written as an entry that names its playlist, as Windows Media Player opens it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read: players read &lt;track&gt; only within &lt;trackList&gt;, and VLC only in lower case</source>
        <translation>
            <numerusform>%n track was not read: players read &lt;track&gt; only within &lt;trackList&gt;, and VLC only in lower case</numerusform>
            <numerusform>%n tracks were not read: players read &lt;track&gt; only within &lt;trackList&gt;, and VLC only in lower case</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts or entries held control codes (as &quot;&amp;#146;&quot;) that Windows programs write for characters such as a curly apostrophe; they were read as those characters</source>
        <translation>
            <numerusform>%n text or entry held control codes (as &quot;&amp;#146;&quot;) that Windows programs write for characters such as a curly apostrophe; they were read as those characters</numerusform>
            <numerusform>%n texts or entries held control codes (as &quot;&amp;#146;&quot;) that Windows programs write for characters such as a curly apostrophe; they were read as those characters</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist reads like UTF-16 text without its byte-order mark (a zero byte in every other byte), and was not read as such; save it as UTF-8, or as UTF-16 with its mark, and convert again</source>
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
        <source>Playlist not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO-8859-1 copy not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual (README)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens Tamvero&apos;s manual, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends Tamvero once the conversion is done</source>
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
</TS>
