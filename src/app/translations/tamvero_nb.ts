<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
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
        <translation>Bruk: tamvero [FIL]...
Konverterer spillelister i et vindu. Hver FIL konverteres som om den var valgt i
åpne-dialogen, én etter én.

  --help     vis denne hjelpen og avslutt
  --version  vis versjonen og avslutt
  --         ta hvert argument etter dette som en FIL, også et som begynner med «-»

Håndboka: %1, og man tamvero.
</translation>
    </message>
    <message>
        <source>%1: unknown option</source>
        <translation>%1: ukjent valg</translation>
    </message>
    <message>
        <source>Tamvero takes the playlists to convert, and --help and --version.</source>
        <translation>Tamvero tar imot spillelistene som skal konverteres, og --help og --version.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>not a regular file</source>
        <translation>ikke en vanlig fil</translation>
    </message>
    <message>
        <source>
    %1.</source>
        <translation>
    %1.</translation>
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
        <source>The music folder %1, the fourth setting in Tamvero.ini, could not be opened: %2. Tracks that are missing were not looked for.</source>
        <translation>Musikkmappen %1, den fjerde innstillingen i Tamvero.ini, kunne ikke åpnes: %2. Det ble ikke lett etter spor som mangler.</translation>
    </message>
    <message>
        <source>These folders of the music folder could not be read, and the tracks in them were not looked for:</source>
        <translation>Disse mappene i musikkmappen kunne ikke leses, og det ble ikke lett etter sporene i dem:</translation>
    </message>
    <message numerus="yes">
        <source>and %1 more</source>
        <translation>
            <numerusform>og %1 til</numerusform>
            <numerusform>og %1 til</numerusform>
        </translation>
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
        <source>an HLS stream playlist, not a list of tracks</source>
        <translation>en HLS-strømmespilleliste, ikke en liste over spor</translation>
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
    <message>
        <source>the file appeared while the conversion ran, and replacing it was never agreed to</source>
        <translation>filen kom til mens konverteringen pågikk, og det ble aldri sagt ja til å erstatte den</translation>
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
    <name>Findings</name>
    <message>
        <source>written in place: its folder does not accept new files</source>
        <translation>skrevet over på stedet: mappen tar ikke imot nye filer</translation>
    </message>
    <message numerus="yes">
        <source>First on line %1</source>
        <translation>
            <numerusform>På linje %1</numerusform>
            <numerusform>Første på linje %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First on line %1: %2</source>
        <translation>
            <numerusform>På linje %1: %2</numerusform>
            <numerusform>Første på linje %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first is %1</source>
        <translation>
            <numerusform>Den er %1</numerusform>
            <numerusform>Den første er %1</numerusform>
        </translation>
    </message>
    <message>
        <source>It may be %1</source>
        <translation>Den kan være %1</translation>
    </message>
    <message>
        <source>or %1</source>
        <translation>eller %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries do not begin with the path to remove, so they keep their whole path</source>
        <translation>
            <numerusform>%n oppføring begynner ikke med stien som skal fjernes, og beholder derfor hele stien sin</numerusform>
            <numerusform>%n oppføringer begynner ikke med stien som skal fjernes, og beholder derfor hele stien sin</numerusform>
        </translation>
    </message>
    <message>
        <source>If the path is mistyped, correct it in &quot;%1&quot; and convert again; the third setting in Tamvero.ini is the path the box shows at start</source>
        <translation>Er stien skrevet feil, rett den i «%1» og konverter på nytt; den tredje innstillingen i Tamvero.ini er stien boksen viser ved start</translation>
    </message>
    <message numerus="yes">
        <source>%n entries keep their absolute path, as no path to remove is given</source>
        <translation>
            <numerusform>%n oppføring beholder den absolutte stien sin, siden det ikke er oppgitt noen sti som skal fjernes</numerusform>
            <numerusform>%n oppføringer beholder de absolutte stiene sine, siden det ikke er oppgitt noen sti som skal fjernes</numerusform>
        </translation>
    </message>
    <message>
        <source>To make them relative, type the folder they begin with in &quot;%1&quot; and convert again; the third setting in Tamvero.ini is the path the box shows at start</source>
        <translation>For å gjøre dem relative, skriv mappen de begynner med i «%1» og konverter på nytt; den tredje innstillingen i Tamvero.ini er stien boksen viser ved start</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the ISO-8859-1 copy (.m3u) lost characters it cannot hold, written there as &quot;?&quot;</source>
        <translation>
            <numerusform>%n linje i ISO-8859-1-kopien (.m3u) mistet tegn som kopien ikke kan ha, skrevet der som «?»</numerusform>
            <numerusform>%n linjer i ISO-8859-1-kopien (.m3u) mistet tegn som kopien ikke kan ha, skrevet der som «?»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist ends early, on line %1, at an end-of-file mark (the character Ctrl+Z of old DOS files); the %n bytes after it were left out</source>
        <translation>
            <numerusform>Spillelisten slutter tidlig, på linje %1, ved et filslutt-merke (tegnet Ctrl+Z fra gamle DOS-filer); den %n byten etter det ble utelatt</numerusform>
            <numerusform>Spillelisten slutter tidlig, på linje %1, ved et filslutt-merke (tegnet Ctrl+Z fra gamle DOS-filer); de %n bytene etter det ble utelatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold a hidden line-end character (carriage return) within them, which was left out</source>
        <translation>
            <numerusform>%n linje har et skjult linjeslutt-tegn (vognretur) inne i seg, som ble utelatt</numerusform>
            <numerusform>%n linjer har et skjult linjeslutt-tegn (vognretur) inne i seg, som ble utelatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold a zero byte (NUL), where players stop reading a line; the rest of the line was left out</source>
        <translation>
            <numerusform>%n linje har en nullbyte (NUL), der spillere slutter å lese linjen; resten av linjen ble utelatt</numerusform>
            <numerusform>%n linjer har en nullbyte (NUL), der spillere slutter å lese linjen; resten av linjen ble utelatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries hold an end-of-file mark (the character Ctrl+Z of old DOS files), where players stop reading; the rest of the entry was left out</source>
        <translation>
            <numerusform>%n oppføring har et filslutt-merke (tegnet Ctrl+Z fra gamle DOS-filer), der spillere slutter å lese; resten av oppføringen ble utelatt</numerusform>
            <numerusform>%n oppføringer har et filslutt-merke (tegnet Ctrl+Z fra gamle DOS-filer), der spillere slutter å lese; resten av oppføringen ble utelatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are file: addresses, kept as written</source>
        <translation>
            <numerusform>%n oppføring er en file:-adresse, beholdt slik den står</numerusform>
            <numerusform>%n oppføringer er file:-adresser, beholdt slik de står</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file: addresses were read as the paths they name</source>
        <translation>
            <numerusform>%n file:-adresse ble lest som stien den viser til</numerusform>
            <numerusform>%n file:-adresser ble lest som stiene de viser til</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries begin with a folder separator once the path is removed, which makes them absolute: the path to remove does not end with one</source>
        <translation>
            <numerusform>%n oppføring begynner med et mappeskilletegn når stien er fjernet, og blir dermed absolutt: stien som skal fjernes, slutter ikke med et slikt tegn</numerusform>
            <numerusform>%n oppføringer begynner med et mappeskilletegn når stien er fjernet, og blir dermed absolutte: stien som skal fjernes, slutter ikke med et slikt tegn</numerusform>
        </translation>
    </message>
    <message>
        <source>End the path in &quot;%1&quot; with the separator the entries use, such as &quot;/&quot;, and convert again; the third setting in Tamvero.ini is the path the box shows at start</source>
        <translation>Avslutt stien i «%1» med skilletegnet oppføringene bruker, for eksempel «/», og konverter på nytt; den tredje innstillingen i Tamvero.ini er stien boksen viser ved start</translation>
    </message>
    <message numerus="yes">
        <source>%n entries still begin with a folder separator once the path is removed, which makes them absolute: they hold a doubled separator</source>
        <translation>
            <numerusform>%n oppføring begynner fortsatt med et mappeskilletegn når stien er fjernet, og blir dermed absolutt: den har et doblet skilletegn</numerusform>
            <numerusform>%n oppføringer begynner fortsatt med et mappeskilletegn når stien er fjernet, og blir dermed absolutte: de har et doblet skilletegn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are the path to remove alone, and name its folder, not a track; they are written as &quot;.&quot; or &quot;./&quot;, that folder</source>
        <translation>
            <numerusform>%n oppføring er bare stien som skal fjernes, og viser til mappen dens, ikke et spor; den er skrevet som «.» eller «./», den mappen</numerusform>
            <numerusform>%n oppføringer er bare stien som skal fjernes, og viser til mappen dens, ikke et spor; de er skrevet som «.» eller «./», den mappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative entries name their files from the original playlist&apos;s folder, but the new playlist is saved in another</source>
        <translation>
            <numerusform>%n relativ oppføring viser til filen sin fra den opprinnelige spillelistens mappe, men den nye spillelisten er lagret i en annen</numerusform>
            <numerusform>%n relative oppføringer viser til filene sine fra den opprinnelige spillelistens mappe, men den nye spillelisten er lagret i en annen</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the new playlist in the same folder as the original, so that they name the same files</source>
        <translation>Lagre den nye spillelisten i samme mappe som den opprinnelige, så de viser til de samme filene</translation>
    </message>
    <message numerus="yes">
        <source>%n entries named no file and were found again in the music folder</source>
        <translation>
            <numerusform>%n oppføring viste ikke til noen fil og ble funnet igjen i musikkmappen</numerusform>
            <numerusform>%n oppføringer viste ikke til noen fil og ble funnet igjen i musikkmappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name no file, and no file of their names is in the music folder: they keep their paths</source>
        <translation>
            <numerusform>%n oppføring viser ikke til noen fil, og ingen fil med det navnet finnes i musikkmappen: den beholder stien sin</numerusform>
            <numerusform>%n oppføringer viser ikke til noen fil, og ingen filer med de navnene finnes i musikkmappen: de beholder stiene sine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name no file, and several files of the music folder match each equally well: they keep their paths</source>
        <translation>
            <numerusform>%n oppføring viser ikke til noen fil, og flere filer i musikkmappen passer like godt: den beholder stien sin</numerusform>
            <numerusform>%n oppføringer viser ikke til noen fil, og flere filer i musikkmappen passer like godt til hver: de beholder stiene sine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name no file, and the files of the music folder that match them have names the new playlist cannot hold: they keep their paths</source>
        <translation>
            <numerusform>%n oppføring viser ikke til noen fil, og filen i musikkmappen som passer, har et navn den nye spillelisten ikke kan inneholde: den beholder stien sin</numerusform>
            <numerusform>%n oppføringer viser ikke til noen fil, og filene i musikkmappen som passer, har navn den nye spillelisten ikke kan inneholde: de beholder stiene sine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries are only spaces or tabs, and name no file</source>
        <translation>
            <numerusform>%n oppføring består bare av mellomrom eller tabulatorer, og viser ikke til noen fil</numerusform>
            <numerusform>%n oppføringer består bare av mellomrom eller tabulatorer, og viser ikke til noen fil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries repeat an earlier one; they are kept, as players keep them</source>
        <translation>
            <numerusform>%n oppføring gjentar en tidligere; den er beholdt, slik spillere beholder dem</numerusform>
            <numerusform>%n oppføringer gjentar en tidligere; de er beholdt, slik spillere beholder dem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries lost characters that ISO-8859-1 cannot hold, written as &quot;?&quot;; an M3U8 playlist holds them all</source>
        <translation>
            <numerusform>%n oppføring mistet tegn som ISO-8859-1 ikke kan ha, skrevet som «?»; en M3U8-spilleliste kan ha dem alle</numerusform>
            <numerusform>%n oppføringer mistet tegn som ISO-8859-1 ikke kan ha, skrevet som «?»; en M3U8-spilleliste kan ha dem alle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries held line breaks, which the new playlist cannot hold, written as spaces</source>
        <translation>
            <numerusform>%n oppføring hadde et linjeskift, som den nye spillelisten ikke kan ha, skrevet som et mellomrom</numerusform>
            <numerusform>%n oppføringer hadde linjeskift, som den nye spillelisten ikke kan ha, skrevet som mellomrom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries held characters that the new playlist cannot hold, such as control characters; each was written as the replacement character U+FFFD</source>
        <translation>
            <numerusform>%n oppføring hadde tegn som den nye spillelisten ikke kan ha, for eksempel kontrolltegn; hvert ble skrevet som erstatningstegnet U+FFFD</numerusform>
            <numerusform>%n oppføringer hadde tegn som den nye spillelisten ikke kan ha, for eksempel kontrolltegn; hvert ble skrevet som erstatningstegnet U+FFFD</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist&apos;s title held characters that the new playlist cannot hold, such as control characters; each was written as the replacement character U+FFFD</source>
        <translation>Spillelistens tittel hadde tegn som den nye spillelisten ikke kan ha, for eksempel kontrolltegn; hvert ble skrevet som erstatningstegnet U+FFFD</translation>
    </message>
    <message>
        <source>The playlist holds rules by which Windows Media Player chooses tracks (a smart playlist): they are not converted, only the tracks it lists</source>
        <translation>Spillelisten har regler som Windows Media Player velger spor etter (en smart spilleliste): de blir ikke konvertert, bare sporene den lister opp</translation>
    </message>
    <message numerus="yes">
        <source>%n entry numbers from 1 to the highest have no entry; the entries keep the order of their numbers</source>
        <translation>
            <numerusform>%n oppføringsnummer fra 1 til det høyeste har ingen oppføring; oppføringene beholder rekkefølgen til numrene sine</numerusform>
            <numerusform>%n oppføringsnumre fra 1 til det høyeste har ingen oppføring; oppføringene beholder rekkefølgen til numrene sine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries have a number that an earlier entry had; both are kept, in the order they came</source>
        <translation>
            <numerusform>%n oppføring har et nummer som en tidligere oppføring hadde; begge er beholdt, i rekkefølgen de kom</numerusform>
            <numerusform>%n oppføringer har et nummer som en tidligere oppføring hadde; begge er beholdt, i rekkefølgen de kom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries have numbers out of range (0, negative, or of more than 18 digits) and were left out</source>
        <translation>
            <numerusform>%n oppføring har et nummer utenfor gyldig område (0, negativt eller på mer enn 18 sifre) og ble utelatt</numerusform>
            <numerusform>%n oppføringer har numre utenfor gyldig område (0, negative eller på mer enn 18 sifre) og ble utelatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name no file and were left out</source>
        <translation>
            <numerusform>%n oppføring viser ikke til noen fil og ble utelatt</numerusform>
            <numerusform>%n oppføringer viser ikke til noen fil og ble utelatt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries name other playlists (&lt;entryref&gt;), each written as an entry that names its playlist, as Windows Media Player opens it</source>
        <translation>
            <numerusform>%n oppføring viser til en annen spilleliste (&lt;entryref&gt;), skrevet som en oppføring som viser til den spillelisten, slik Windows Media Player åpner den</numerusform>
            <numerusform>%n oppføringer viser til andre spillelister (&lt;entryref&gt;), hver skrevet som en oppføring som viser til spillelisten sin, slik Windows Media Player åpner den</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read: players read &lt;track&gt; only within &lt;trackList&gt;, and VLC only in lower case</source>
        <translation>
            <numerusform>%n spor ble ikke lest: spillere leser &lt;track&gt; bare inne i &lt;trackList&gt;, og VLC bare med små bokstaver</numerusform>
            <numerusform>%n spor ble ikke lest: spillere leser &lt;track&gt; bare inne i &lt;trackList&gt;, og VLC bare med små bokstaver</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts or entries held control codes (as &quot;&amp;#146;&quot;) that Windows programs write for characters such as a curly apostrophe; they were read as those characters</source>
        <translation>
            <numerusform>%n tekst eller oppføring hadde kontrollkoder (som «&amp;#146;») som Windows-programmer skriver for tegn som en krøllete apostrof; de ble lest som de tegnene</numerusform>
            <numerusform>%n tekster eller oppføringer hadde kontrollkoder (som «&amp;#146;») som Windows-programmer skriver for tegn som en krøllete apostrof; de ble lest som de tegnene</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist reads like UTF-16 text without its byte-order mark (a zero byte in every other byte), and was not read as such; save it as UTF-8, or as UTF-16 with its mark, and convert again</source>
        <translation>Spillelisten ser ut som UTF-16-tekst uten byte-rekkefølgemerket sitt (en nullbyte i annenhver byte), og ble ikke lest som det; lagre den som UTF-8, eller som UTF-16 med merket, og konverter på nytt</translation>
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
        <source>Playlist not written</source>
        <translation>Spillelisten som ikke ble skrevet</translation>
    </message>
    <message>
        <source>ISO-8859-1 copy not written</source>
        <translation>ISO-8859-1-kopien som ikke ble skrevet</translation>
    </message>
    <message>
        <source>Tracks converted</source>
        <translation>Spor konvertert</translation>
    </message>
    <message>
        <source>Manual (README)</source>
        <translation>Håndbok (README)</translation>
    </message>
    <message>
        <source>Opens Tamvero&apos;s manual, %1</source>
        <translation>Åpner håndboka til Tamvero, %1</translation>
    </message>
    <message>
        <source>Ends Tamvero once the conversion is done</source>
        <translation>Avslutter Tamvero når konverteringen er ferdig</translation>
    </message>
</context>
<context>
    <name>tamvero::TamveroApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Det oppstod en ukjent feil.</translation>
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
</TS>
