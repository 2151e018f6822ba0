<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>ConvertCommand</name>
    <message>
        <source>not a regular file</source>
        <translation>ikke en vanlig fil</translation>
    </message>
    <message>
        <source>Choose playlist to convert</source>
        <translation>Velg spillelisten som skal konverteres</translation>
    </message>
    <message>
        <source>Choose playlist to create</source>
        <translation>Velg spillelisten som skal lages</translation>
    </message>
    <message>
        <source>
    %1: %2.</source>
        <translation>
    %1: %2.</translation>
    </message>
    <message>
        <source>the name must hold .m3u, compared exactly, or end in one of %1</source>
        <translation>navnet må inneholde .m3u, nøyaktig som skrevet, eller slutte på en av %1</translation>
    </message>
    <message>
        <source>%1 is the playlist being converted, so it cannot also be the converted playlist. Choose another name.</source>
        <translation>%1 er spillelisten som konverteres, så den kan ikke også være den konverterte spillelisten. Velg et annet navn.</translation>
    </message>
    <message>
        <source>The ISO-8859-1 copy written beside %1 would be %2, the playlist being converted. Choose another name or folder.</source>
        <translation>ISO-8859-1-kopien som skrives ved siden av %1, ville blitt %2, spillelisten som konverteres. Velg et annet navn eller en annen mappe.</translation>
    </message>
    <message>
        <source>The ISO-8859-1 copy %1 already exists. Replace it?</source>
        <translation>ISO-8859-1-kopien %1 finnes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>No writes the WPL playlist and keeps the copy as it is.</source>
        <translation>Nei skriver WPL-spillelisten og lar kopien være som den er.</translation>
    </message>
    <message>
        <source>%1 was written, but a file failed.</source>
        <translation>%1 ble skrevet, men en fil mislyktes.</translation>
    </message>
    <message>
        <source>%1 was not written.</source>
        <translation>%1 ble ikke skrevet.</translation>
    </message>
    <message>
        <source>%1 was written, but its ISO-8859-1 copy %2 was not.</source>
        <translation>%1 ble skrevet, men ISO-8859-1-kopien %2 ble det ikke.</translation>
    </message>
    <message>
        <source>The ISO-8859-1 copy %1 was not written: the existing file is kept as it is.</source>
        <translation>ISO-8859-1-kopien %1 ble ikke skrevet: den eksisterende filen beholdes som den er.</translation>
    </message>
    <message>
        <source>%1 was converted, with these notes:</source>
        <translation>%1 ble konvertert, med disse merknadene:</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>not a PLS playlist: it does not begin with [playlist]</source>
        <translation>ikke en PLS-spilleliste: den begynner ikke med [playlist]</translation>
    </message>
    <message>
        <source>not an ASX playlist: it is neither XML nor a [Reference] list</source>
        <translation>ikke en ASX-spilleliste: den er verken XML eller en [Reference]-liste</translation>
    </message>
    <message>
        <source>the [Reference] list is longer than %1 MiB</source>
        <translation>[Reference]-lista er lengre enn %1 MiB</translation>
    </message>
    <message>
        <source>not an %1 playlist: its root element is &lt;%2&gt;, not &lt;%3&gt;</source>
        <translation>ikke en %1-spilleliste: rotelementet er &lt;%2&gt;, ikke &lt;%3&gt;</translation>
    </message>
    <message>
        <source>not a %1 playlist: its root element is &lt;%2&gt;, not &lt;%3&gt;</source>
        <translation>ikke en %1-spilleliste: rotelementet er &lt;%2&gt;, ikke &lt;%3&gt;</translation>
    </message>
    <message>
        <source>a document type declaration with declarations of its own is not read</source>
        <translation>en dokumenttypedeklarasjon med egne deklarasjoner leses ikke</translation>
    </message>
    <message>
        <source>an entity declaration is not read</source>
        <translation>en entitetsdeklarasjon leses ikke</translation>
    </message>
    <message>
        <source>elements nest more than %1 deep</source>
        <translation>elementene er nøstet mer enn %1 nivåer dypt</translation>
    </message>
    <message>
        <source>the text of &lt;%1&gt; is longer than %2 MiB</source>
        <translation>teksten i &lt;%1&gt; er lengre enn %2 MiB</translation>
    </message>
    <message>
        <source>a comment is longer than %1 MiB</source>
        <translation>en kommentar er lengre enn %1 MiB</translation>
    </message>
    <message>
        <source>a processing instruction is longer than %1 MiB</source>
        <translation>en prosesseringsinstruksjon er lengre enn %1 MiB</translation>
    </message>
    <message>
        <source>a declaration is longer than %1 MiB</source>
        <translation>en deklarasjon er lengre enn %1 MiB</translation>
    </message>
    <message>
        <source>a reference is longer than %1 MiB</source>
        <translation>en referanse er lengre enn %1 MiB</translation>
    </message>
    <message>
        <source>a piece of markup is longer than %1 MiB</source>
        <translation>et stykke markering er lengre enn %1 MiB</translation>
    </message>
    <message>
        <source>a tag is longer than %1 MiB</source>
        <translation>en tagg er lengre enn %1 MiB</translation>
    </message>
    <message>
        <source>the &lt;%1&gt; tag is longer than %2 MiB</source>
        <translation>taggen &lt;%1&gt; er lengre enn %2 MiB</translation>
    </message>
    <message>
        <source>the &lt;/%1&gt; tag is longer than %2 MiB</source>
        <translation>taggen &lt;/%1&gt; er lengre enn %2 MiB</translation>
    </message>
    <message>
        <source>the document ends before it is closed: &lt;%1&gt; is still open</source>
        <translation>dokumentet slutter før det er lukket: &lt;%1&gt; er fortsatt åpent</translation>
    </message>
    <message>
        <source>could not be opened</source>
        <translation>kunne ikke åpnes</translation>
    </message>
    <message>
        <source>could not be created</source>
        <translation>kunne ikke opprettes</translation>
    </message>
    <message>
        <source>could not be read to its end</source>
        <translation>kunne ikke leses helt til slutten</translation>
    </message>
    <message>
        <source>could not be written</source>
        <translation>kunne ikke skrives</translation>
    </message>
    <message>
        <source>could not be saved to the disk</source>
        <translation>kunne ikke lagres på disken</translation>
    </message>
    <message>
        <source>could not be put in the place of the existing file</source>
        <translation>kunne ikke settes i stedet for den eksisterende filen</translation>
    </message>
    <message>
        <source>could not be closed</source>
        <translation>kunne ikke lukkes</translation>
    </message>
    <message>
        <source>is a temporary file that could not be removed</source>
        <translation>er en midlertidig fil som ikke kunne fjernes</translation>
    </message>
    <message>
        <source>the file is in use by another conversion, or is this conversion&apos;s own input</source>
        <translation>filen er i bruk av en annen konvertering, eller er inndata for denne konverteringen</translation>
    </message>
    <message>
        <source>the file is being written by another program</source>
        <translation>et annet program skriver til filen</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en vanlig fil</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 MiB: this is not a playlist</source>
        <translation>linje %1 er lengre enn %2 MiB: dette er ingen spilleliste</translation>
    </message>
    <message>
        <source>the file changed while it was read; convert it again once it is saved</source>
        <translation>filen ble endret mens den ble lest; konverter den på nytt når den er lagret</translation>
    </message>
    <message>
        <source>its folder takes no new file, so it is written in place, and its file system cannot set aside the space first, so that a full disk could cut it short: nothing was written</source>
        <translation>mappen tar ikke imot nye filer, så filen skrives på stedet, og filsystemet kan ikke sette av plassen først, slik at en full disk kunne kutte den av: ingenting ble skrevet</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linje %1: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linje %1, kolonne %2: %3</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>it is a folder; the output must name a file</source>
        <translation>dette er en mappe; utdata må være en fil</translation>
    </message>
    <message numerus="yes">
        <source>was written only in part: it holds the first %1 byte(s) of the new document, </source>
        <translation>
            <numerusform>ble bare skrevet delvis: den har den første %1 byten av det nye dokumentet, </numerusform>
            <numerusform>ble bare skrevet delvis: den har de første %1 bytene av det nye dokumentet, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>then the old file&apos;s last %1 byte(s).</source>
        <translation>
            <numerusform>deretter den siste %1 byten av den gamle filen.</numerusform>
            <numerusform>deretter de siste %1 bytene av den gamle filen.</numerusform>
        </translation>
    </message>
    <message>
        <source>and nothing of the old file.</source>
        <translation>og ingenting av den gamle filen.</translation>
    </message>
    <message>
        <source>was not written. The existing file was left unchanged.</source>
        <translation>ble ikke skrevet. Den eksisterende filen er uendret.</translation>
    </message>
    <message>
        <source>The existing file was left unchanged.</source>
        <translation>Den eksisterende filen er uendret.</translation>
    </message>
    <message>
        <source>was not written.</source>
        <translation>ble ikke skrevet.</translation>
    </message>
</context>
<context>
    <name>FormatFilters</name>
    <message>
        <source>%1 Playlist (%2)</source>
        <translation>%1-spilleliste (%2)</translation>
    </message>
    <message>
        <source>All playlists (%1)</source>
        <translation>Alle spillelister (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>Findings</name>
    <message>
        <source>written in place: its folder does not accept new files</source>
        <translation>skrevet over på stedet: mappen tar ikke imot nye filer</translation>
    </message>
    <message numerus="yes">
        <source>%n entries do not begin with the prefix and keep their path (first on line %1)</source>
        <translation>
            <numerusform>%n oppføring begynner ikke med prefikset og beholder stien sin (første på linje %1)</numerusform>
            <numerusform>%n oppføringer begynner ikke med prefikset og beholder stien sin (første på linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the ISO-8859-1 copy lost characters it cannot hold, written as &quot;?&quot; (first on line %1)</source>
        <translation>
            <numerusform>%n linje i ISO-8859-1-kopien mistet tegn som kopien ikke kan ha, skrevet som «?» (første på linje %1)</numerusform>
            <numerusform>%n linjer i ISO-8859-1-kopien mistet tegn som kopien ikke kan ha, skrevet som «?» (første på linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the text ends at byte 26 on line %1; the %n bytes after it were ignored</source>
        <translation>
            <numerusform>teksten slutter ved byte 26 på linje %1; den %n byten etter den ble oversett</numerusform>
            <numerusform>teksten slutter ved byte 26 på linje %1; de %n bytene etter den ble oversett</numerusform>
        </translation>
    </message>
    <message>
        <source>the file ends its lines with carriage returns alone (a classic Mac file); its lines ran together</source>
        <translation>filen avslutter linjene med vognretur alene (en klassisk Mac-fil); linjene fløt sammen</translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold a carriage return that does not end them, which was dropped (first on line %1)</source>
        <translation>
            <numerusform>%n linje har en vognretur som ikke avslutter den, og som ble fjernet (første på linje %1)</numerusform>
            <numerusform>%n linjer har en vognretur som ikke avslutter dem, og som ble fjernet (første på linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold a NUL byte, which ends them as players read them; the rest was dropped (first on line %1)</source>
        <translation>
            <numerusform>%n linje har en NUL-byte, som avslutter den slik spillere leser den; resten ble fjernet (første på linje %1)</numerusform>
            <numerusform>%n linjer har en NUL-byte, som avslutter dem slik spillere leser dem; resten ble fjernet (første på linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are file: URIs, kept as written</source>
        <translation>
            <numerusform>%n oppføring er en file:-URI, beholdt slik den står</numerusform>
            <numerusform>%n oppføringer er file:-URI-er, beholdt slik de står</numerusform>
        </translation>
    </message>
    <message>
        <source>--decode-uris reads them as paths</source>
        <translation>--decode-uris leser dem som stier</translation>
    </message>
    <message numerus="yes">
        <source>%n file: URIs were read as the paths they name</source>
        <translation>
            <numerusform>%n file:-URI ble lest som stien den viser til</numerusform>
            <numerusform>%n file:-URI-er ble lest som stiene de viser til</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries now begin with a separator: the prefix has no final separator (first on line %1)</source>
        <translation>
            <numerusform>%n oppføring begynner nå med et skilletegn: prefikset slutter ikke med skilletegn (første på linje %1)</numerusform>
            <numerusform>%n oppføringer begynner nå med et skilletegn: prefikset slutter ikke med skilletegn (første på linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative entries name their files from the playlist&apos;s folder, but the WPL playlist is in another</source>
        <translation>
            <numerusform>%n relativ oppføring viser til filen sin fra spillelistens mappe, men WPL-spillelisten ligger i en annen</numerusform>
            <numerusform>%n relative oppføringer viser til filene sine fra spillelistens mappe, men WPL-spillelisten ligger i en annen</numerusform>
        </translation>
    </message>
    <message>
        <source>--rebase rewrites them for its folder</source>
        <translation>--rebase skriver dem om for WPL-spillelistens mappe</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are only spaces or tabs (first on line %1)</source>
        <translation>
            <numerusform>%n oppføring består bare av mellomrom eller tabulatorer (første på linje %1)</numerusform>
            <numerusform>%n oppføringer består bare av mellomrom eller tabulatorer (første på linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries repeat an earlier one, kept as players keep them (first on line %1)</source>
        <translation>
            <numerusform>%n oppføring gjentar en tidligere, og er beholdt slik spillere beholder dem (første på linje %1)</numerusform>
            <numerusform>%n oppføringer gjentar en tidligere, og er beholdt slik spillere beholder dem (første på linje %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries held characters that XML cannot hold, each written as U+FFFD (first on line %1)</source>
        <translation>
            <numerusform>%n oppføring hadde tegn som XML ikke kan ha, hvert skrevet som U+FFFD (første på linje %1)</numerusform>
            <numerusform>%n oppføringer hadde tegn som XML ikke kan ha, hvert skrevet som U+FFFD (første på linje %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the playlist&apos;s title held characters that XML cannot hold, each written as U+FFFD</source>
        <translation>spillelistens tittel hadde tegn som XML ikke kan ha, hvert skrevet som U+FFFD</translation>
    </message>
    <message numerus="yes">
        <source>%n texts or entries held C1 controls (as &quot;&amp;#146;&quot;), read as the Windows-1252 characters they stand for (first on line %1)</source>
        <translation>
            <numerusform>%n tekst eller oppføring hadde C1-kontrolltegn (som «&amp;#146;»), lest som Windows-1252-tegnene de står for (første på linje %1)</numerusform>
            <numerusform>%n tekster eller oppføringer hadde C1-kontrolltegn (som «&amp;#146;»), lest som Windows-1252-tegnene de står for (første på linje %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file has no byte-order mark but reads like UTF-16 (a NUL in every other byte); save it as UTF-8, or as UTF-16 with its mark</source>
        <translation>filen har ikke noe byte-rekkefølgemerke, men ser ut som UTF-16 (en NUL i annenhver byte); lagre den som UTF-8, eller som UTF-16 med merket</translation>
    </message>
    <message>
        <source>%1; tamvero-convert %2</source>
        <translation>%1; tamvero-convert %2</translation>
    </message>
</context>
<context>
    <name>tamvero::TForm1</name>
    <message>
        <source>If input is a .m3u8 file (utf-8 encoded) a .m3u file (ansi encoded) will also be created </source>
        <translation>Er inndata en .m3u8-fil (UTF-8-kodet), lages det også en .m3u-fil (ANSI-kodet)</translation>
    </message>
    <message>
        <source>Remove absolute path from start if found:</source>
        <translation>Fjern absolutt sti i starten, om den finnes:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Leser:</translation>
    </message>
    <message>
        <source>Convert file...</source>
        <translation>Konverter fil...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Writing:</source>
        <translation>Skriver:</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Uskrevet:</translation>
    </message>
    <message>
        <source>Tracks converted:</source>
        <translation>Spor konvertert:</translation>
    </message>
    <message>
        <source>Remove absolute path from start if found</source>
        <translation>Fjern absolutt sti i starten, om den finnes</translation>
    </message>
    <message>
        <source>Removed from the start of each track&apos;s path, so that the path becomes relative</source>
        <translation>Fjernes fra starten av stien til hvert spor, slik at stien blir relativ</translation>
    </message>
    <message>
        <source>Convert file</source>
        <translation>Konverter fil</translation>
    </message>
    <message>
        <source>Choose a playlist to convert, then where to save the converted playlist</source>
        <translation>Velg en spilleliste som skal konverteres, og deretter hvor den konverterte spillelisten skal lagres</translation>
    </message>
    <message>
        <source>Ends Tamvero</source>
        <translation>Avslutter Tamvero</translation>
    </message>
    <message>
        <source>Playlist being read</source>
        <translation>Spillelisten som leses</translation>
    </message>
    <message>
        <source>Playlist being written</source>
        <translation>Spillelisten som skrives</translation>
    </message>
    <message>
        <source>ISO-8859-1 copy being written</source>
        <translation>ISO-8859-1-kopien som skrives</translation>
    </message>
    <message>
        <source>Tracks converted</source>
        <translation>Spor konvertert</translation>
    </message>
    <message>
        <source>The maker&apos;s web page</source>
        <translation>Nettsiden til utvikleren</translation>
    </message>
</context>
<context>
    <name>tamvero::TamveroApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Det oppstod en ukjent feil.</translation>
    </message>
</context>
</TS>
