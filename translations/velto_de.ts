<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velto::AboutText</name>
    <message>
        <source>Velto File Splitter r1.0 beta release</source>
        <translation>Velto File Splitter r1.0 Betaversion</translation>
    </message>
    <message>
        <source>Copyright (C) 2001 The Velto Team. All rights reserved.</source>
        <translation>Copyright (C) 2001 The Velto Team. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Programming: the Velto core developer
Design and splitting module: the Velto engine team
Calculator module: based on the Velto tools team&apos;s calculator sample
Button control: the Velto interface team
Ideas: the Velto product lead and the Velto support lead
Crew: the Velto testers, the Velto translators and
the Velto documentation writer</source>
        <translation>Programmierung: der Velto-Kernentwickler
Entwurf und Teilungsmodul: das Velto-Engine-Team
Rechnermodul: nach dem Rechnerbeispiel des Velto-Werkzeugteams
Schaltflächen-Steuerelement: das Velto-Oberflächenteam
Ideen: die Velto-Produktleitung und die Velto-Supportleitung
Mitwirkende: die Velto-Tester, die Velto-Übersetzer und
der Velto-Dokumentationsautor</translation>
    </message>
    <message>
        <source>Dedicated to everyone who ever carried a file home on floppy disks.</source>
        <translation>Allen gewidmet, die je eine Datei auf Disketten nach Hause getragen haben.</translation>
    </message>
    <message>
        <source>For technical supports &amp; bugs report
please mail to:</source>
        <translation>Für technische Hilfe und Fehlerberichte
schreiben Sie bitte an:</translation>
    </message>
    <message>
        <source>NOTE: If you like this program, please send a
mail to me, and please, try to distribute this
program anywhere (CD-ROM, Web-Site, etc.), but
please keep the file original for redistribution.</source>
        <translation>HINWEIS: Wenn Ihnen dieses Programm gefällt, schreiben
Sie mir bitte eine E-Mail, und verbreiten Sie es bitte
überall (CD-ROM, Website usw.), geben Sie die Datei
aber bitte nur unverändert weiter.</translation>
    </message>
    <message>
        <source>functioned program with module support for fastest
splitting. So, please distribute freely...</source>
        <translation>funktionsreiches Programm mit Modulunterstützung für schnellstes
Teilen. Verbreiten Sie es also bitte frei …</translation>
    </message>
</context>
<context>
    <name>velto::Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>velto::CalculatorEngine</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Division durch null ist nicht möglich</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>Das Ergebnis ist zu groß</translation>
    </message>
</context>
<context>
    <name>velto::CliObserver</name>
    <message>
        <source>recovery</source>
        <translation>Wiederherstellung</translation>
    </message>
</context>
<context>
    <name>velto::CommandLine</name>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>Option „%1“ braucht ein Argument</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>Befehl fehlt</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>überzähliger Operand „%1“</translation>
    </message>
    <message>
        <source>%1: the piece size is only for split</source>
        <translation>%1: die Teilgröße gilt nur für split</translation>
    </message>
    <message>
        <source>%1: recovery volumes are only for split</source>
        <translation>%1: Wiederherstellungsbände gibt es nur bei split</translation>
    </message>
    <message>
        <source>invalid recovery count &apos;%1&apos;: give 0 to %2</source>
        <translation>ungültige Anzahl Wiederherstellungsbände „%1“: 0 bis %2 angeben</translation>
    </message>
    <message>
        <source>%1: %2 is only for split</source>
        <translation>%1: %2 gibt es nur für split</translation>
    </message>
    <message>
        <source>invalid piece size &apos;%1&apos;: give 1 to %2 bytes, a number with K, M or G, &apos;floppy&apos;, &apos;cd&apos; or a preset (see --help)</source>
        <translation>ungültige Teilgröße &apos;%1&apos;: 1 bis %2 Byte angeben, eine Zahl mit K, M oder G, &apos;floppy&apos;, &apos;cd&apos; oder eine Vorgabe (siehe --help)</translation>
    </message>
    <message>
        <source>give either --size or --parts, not both</source>
        <translation>entweder --size oder --parts angeben, nicht beides</translation>
    </message>
    <message>
        <source>invalid number of parts &apos;%1&apos;: give 1 to %2</source>
        <translation>ungültige Anzahl Teile &apos;%1&apos;: 1 bis %2 angeben</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>PLACEHOLDER</source>
        <translation>PLATZHALTER</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: %2 fehlt</translation>
    </message>
</context>
<context>
    <name>velto::DesktopSession</name>
    <message>
        <source>Split failed: %1</source>
        <translation>Aufteilen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Split finished: %1</source>
        <translation>Aufteilen abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Join failed: %1</source>
        <translation>Zusammenfügen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Join finished: %1</source>
        <translation>Zusammenfügen abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Verify failed: %1</source>
        <translation>Prüfung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Verify finished: %1</source>
        <translation>Prüfung abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Joining %1</source>
        <translation>%1 wird zusammengefügt</translation>
    </message>
    <message>
        <source>Splitting %1</source>
        <translation>%1 wird aufgeteilt</translation>
    </message>
    <message>
        <source>Pieces in: %1</source>
        <translation>Teile in: %1</translation>
    </message>
</context>
<context>
    <name>velto::EarlierSetQuestion</name>
    <message>
        <source>&amp;Delete and Split</source>
        <translation>&amp;Löschen und teilen</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>velto::FailureText</name>
    <message>
        <source>Free some space and split again.</source>
        <translation>Geben Sie Speicherplatz frei und teilen Sie erneut auf.</translation>
    </message>
    <message>
        <source>Free some space and join again.</source>
        <translation>Geben Sie Speicherplatz frei und fügen Sie erneut zusammen.</translation>
    </message>
    <message>
        <source>Choose a smaller piece size.</source>
        <translation>Wählen Sie eine kleinere Teilgröße.</translation>
    </message>
    <message>
        <source>Copy the file to a disk you can write to and split it there.</source>
        <translation>Kopieren Sie die Datei auf einen beschreibbaren Datenträger und teilen Sie sie dort auf.</translation>
    </message>
    <message>
        <source>Copy the pieces to a disk you can write to and join them there.</source>
        <translation>Kopieren Sie die Teile auf einen beschreibbaren Datenträger und fügen Sie sie dort zusammen.</translation>
    </message>
    <message>
        <source>Give the file a shorter name and split again.</source>
        <translation>Geben Sie der Datei einen kürzeren Namen und teilen Sie erneut auf.</translation>
    </message>
    <message>
        <source>Close the program that uses it and try again.</source>
        <translation>Schließen Sie das Programm, das sie verwendet, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Close some programs and try again.</source>
        <translation>Schließen Sie einige Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is not enough memory for the copy. Close some programs and try again.</source>
        <translation>Für das Kopieren reicht der Speicher nicht. Schließen Sie einige Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>velto::GetOpenFileName</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>velto::HelpText</name>
    <message>
        <source>Usage: velto-splitter
  or:  velto-splitter FILE
  or:  velto-splitter split FILE [--size SIZE | --parts N] [--recovery N]
                              [--output DIR] [--replace]
  or:  velto-splitter join PLACEHOLDER
  or:  velto-splitter verify PLACEHOLDER
  or:  velto-splitter repair PLACEHOLDER
Cut a file into numbered pieces, one per disk, and join them back.
With no arguments the window opens; with one existing FILE alone it opens
with FILE in its name box. The window needs a display.

  split FILE          write the pieces of FILE into the folder
                      &apos;BASE Splitted Files&apos; beside it (BASE is FILE&apos;s name
                      without its extension), with an empty placeholder
                      named like FILE, the pieces &apos;NAME Disk 1&apos;,
                      &apos;NAME Disk 2&apos;, ... and the checksum list NAME.sha256
                      (as &apos;sha256sum&apos; prints it); with --recovery N also the
                      PAR2 recovery data NAME.par2 and N volumes
                      NAME.vol*.par2, listed too. A new split of the same
                      file writes its set beside the earlier one and puts
                      it in place only once it is whole, so a split that
                      stops leaves the earlier set as it was
  join PLACEHOLDER    rebuild the file in the placeholder&apos;s place from the
                      pieces beside it; the pieces are kept. With the
                      checksum list, only the listed pieces are joined and
                      the file is replaced only if every one matches; disks
                      missing or damaged are rebuilt from the recovery data
                      when it can. PLACEHOLDER may also be one of the
                      pieces or their folder; a missing placeholder is made
  verify PLACEHOLDER  check the pieces against the checksum list NAME.sha256
                      beside the placeholder, without joining; one line per
                      disk, the name written as &apos;sha256sum&apos; writes it; with
                      recovery data, a last line on standard error says how
                      many disks it can rebuild
  repair PLACEHOLDER  make the missing pieces again from the recovery data,
                      as new files; a damaged piece is first kept aside as
                      &apos;NAME Disk N.damaged&apos;, then made again in its place

  -s, --size=SIZE     piece size in bytes, 1 to %3
                      (default %1); a suffix K, M or G counts 1024,
                      1024^2 or 1024^3 bytes;
                      &apos;floppy&apos; is %1 and &apos;cd&apos; is 734003200; -s700K is
                      --size 700K. Sizes that fit media: &apos;floppy144&apos;
                      (1457664), &apos;zip&apos; (100000000), &apos;cd650&apos; (681574400),
                      &apos;cd700&apos; (734003200), &apos;dvd&apos; (4700000000), &apos;fat32&apos;
                      (4294967295, the largest file FAT32 holds) and &apos;mail&apos;
                      (18000000, within a 25 MB limit once encoded)
      --parts=N       cut FILE into N pieces of one size (1 to %2); the
                      size is worked out from FILE&apos;s length
  -o, --output=DIR    make the folder &apos;BASE Splitted Files&apos; in DIR instead
                      of beside FILE, as for a FILE on a read-only disk
  -r, --recovery=N    write N recovery volumes, 0 to 255 (default 0), each
                      the size of a piece: any N lost or damaged disks can
                      then be rebuilt, by join or by &apos;par2 repair&apos;
      --replace       when the disk cannot hold the new set beside the
                      earlier one, delete the earlier set first (without
                      it such a split is refused and writes nothing)
  -h, --help          display this help and exit
  -V, --version       output version information and exit

Limits: a split makes at most %2 pieces. Each piece&apos;s name, FILE&apos;s name
followed by &apos; Disk&apos; and the piece&apos;s number, must fit the file system&apos;s limit
on a name: 255 bytes on common Linux file systems. On a FAT disk no piece
may reach 4 GiB, and no piece may be larger than the free space: such a
split is refused before it writes.

Messages go to standard error; on a terminal a progress line is shown there
too. Ctrl+C, SIGTERM or SIGHUP stops a split or join and removes what it
wrote, leaving an earlier set as it was; the program then ends by that
signal.

Exit status:
  0  success: the job was done, or every disk passed the check
  1  the job failed or was refused (its message says why), or a disk did
     not pass the check
  2  usage error: the command line was wrong, or the window was asked for
     with no display
  130, 143, 129  stopped by Ctrl+C, SIGTERM or SIGHUP, after cleaning up
</source>
        <translation>Aufruf: velto-splitter
  oder: velto-splitter DATEI
  oder: velto-splitter split DATEI [--size GRÖSSE | --parts N] [--recovery N]
                               [--output ORDNER] [--replace]
  oder: velto-splitter join PLATZHALTER
  oder: velto-splitter verify PLATZHALTER
  oder: velto-splitter repair PLATZHALTER
Teilt eine Datei in nummerierte Teile, einen je Datenträger, und fügt sie
wieder zusammen. Ohne Argumente öffnet sich das Fenster; mit einer einzelnen
vorhandenen DATEI öffnet es sich mit DATEI im Namensfeld. Das Fenster braucht
eine Anzeige.

  split DATEI         schreibt die Teile von DATEI in den Ordner
                      &apos;BASIS Splitted Files&apos; daneben (BASIS ist der Name von
                      DATEI ohne Endung), dazu einen leeren Platzhalter mit
                      dem Namen von DATEI, die Teile &apos;NAME Disk 1&apos;,
                      &apos;NAME Disk 2&apos;, ... und die Prüfsummenliste NAME.sha256
                      (wie &apos;sha256sum&apos; sie ausgibt); mit --recovery N auch die
                      PAR2-Wiederherstellungsdaten NAME.par2 und N Bände
                      NAME.vol*.par2, ebenfalls aufgelistet.
                      Ein erneutes Teilen derselben Datei schreibt die neuen
                      Teile neben die früheren und setzt sie erst ein, wenn sie
                      vollständig sind; ein abgebrochenes Teilen lässt die
                      früheren Teile daher unverändert
  join PLATZHALTER    setzt die Datei an der Stelle des Platzhalters aus den
                      Teilen daneben zusammen; die Teile bleiben erhalten. Mit
                      der Prüfsummenliste werden nur die aufgeführten Teile
                      verbunden, und die Datei wird nur ersetzt, wenn jedes
                      Teil passt; fehlende oder beschädigte Disks werden aus
                      den Wiederherstellungsdaten neu erstellt, wenn diese
                      reichen. PLATZHALTER darf auch eines der Teile oder
                      deren Ordner sein; ein fehlender Platzhalter wird
                      angelegt
  verify PLATZHALTER  prüft die Teile gegen die Prüfsummenliste NAME.sha256
                      neben dem Platzhalter, ohne sie zusammenzufügen; eine
                      Zeile je Disk, der Name so geschrieben wie von
                      &apos;sha256sum&apos;; bei Wiederherstellungsdaten sagt eine
                      letzte Zeile auf der Standardfehlerausgabe, wie viele
                      Disks sie neu erstellen können
  repair PLATZHALTER  erstellt fehlende Teile aus den Wiederherstellungsdaten
                      als neue Dateien neu; ein beschädigtes Teil wird zuerst
                      als &apos;NAME Disk N.damaged&apos; beiseitegelegt und dann an
                      seiner Stelle neu erstellt

  -s, --size=GRÖSSE   Teilgröße in Byte, 1 bis %3 (Vorgabe %1);
                      die Endung K, M oder G zählt 1024, 1024^2 oder 1024^3
                      Byte; &apos;floppy&apos; ist %1 und &apos;cd&apos; ist 734003200; -s700K ist
                      --size 700K. Größen, die auf Medien passen: &apos;floppy144&apos;
                      (1457664), &apos;zip&apos; (100000000), &apos;cd650&apos; (681574400),
                      &apos;cd700&apos; (734003200), &apos;dvd&apos; (4700000000), &apos;fat32&apos;
                      (4294967295, die größte Datei auf FAT32) und &apos;mail&apos;
                      (18000000, kodiert innerhalb einer Grenze von 25 MB)
      --parts=N       teilt DATEI in N gleich große Teile (1 bis %2); die
                      Größe ergibt sich aus der Länge von DATEI
  -o, --output=ORDNER legt den Ordner &apos;BASIS Splitted Files&apos; in ORDNER an
                      statt neben DATEI, etwa für eine DATEI auf einem
                      schreibgeschützten Datenträger
  -r, --recovery=N    schreibt N Wiederherstellungsbände, 0 bis 255 (Vorgabe
                      0), jeder so groß wie ein Teil: beliebige N verlorene
                      oder beschädigte Disks lassen sich dann neu erstellen,
                      mit join oder mit &apos;par2 repair&apos;
      --replace       wenn der Datenträger die neuen Teile nicht neben den
                      früheren fassen kann, werden die früheren zuerst gelöscht
                      (ohne diese Option wird ein solches Teilen abgelehnt und
                      schreibt nichts)
  -h, --help          zeigt diese Hilfe an und beendet das Programm
  -V, --version       gibt die Version aus und beendet das Programm

Grenzen: Eine Aufteilung erzeugt höchstens %2 Teile. Der Name jedes Teils,
der Name von DATEI gefolgt von &apos; Disk&apos; und der Nummer des Teils, muss in die
Namensgrenze des Dateisystems passen: 255 Byte auf gängigen
Linux-Dateisystemen. Auf einem FAT-Datenträger darf kein Teil 4 GiB erreichen,
und kein Teil darf größer sein als der freie Platz: ein solches Teilen wird
abgelehnt, bevor es schreibt.

Meldungen gehen auf die Standardfehlerausgabe; auf einem Terminal wird dort
auch eine Fortschrittszeile angezeigt. Strg+C, SIGTERM oder SIGHUP bricht ein
Aufteilen oder Zusammenfügen ab und entfernt, was es geschrieben hat; das
Programm endet danach durch dieses Signal.

Rückgabewert:
  0  Erfolg: die Aufgabe wurde erledigt, oder jede Disk hat die Prüfung
     bestanden
  1  die Aufgabe ist fehlgeschlagen oder wurde abgelehnt (die Meldung sagt,
     warum), oder eine Disk hat die Prüfung nicht bestanden
  2  Aufruffehler: die Befehlszeile war falsch, oder das Fenster wurde ohne
     Anzeige verlangt
  130, 143, 129  durch Strg+C, SIGTERM oder SIGHUP beendet, nach dem Aufräumen
</translation>
    </message>
</context>
<context>
    <name>velto::InterruptGuard</name>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen …</translation>
    </message>
</context>
<context>
    <name>velto::JobCommands</name>
    <message>
        <source>Free some space, or split again with --replace to delete the earlier pieces first.</source>
        <translation>Schaffen Sie Platz, oder teilen Sie erneut mit --replace, um die früheren Teile zuerst zu löschen.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size. Nothing was written.</source>
        <translation>%1 (%2 Byte) lässt sich nicht in %3 gleich große Teile teilen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces with --output DIR.</source>
        <translation>Wählen Sie mit --output ORDNER einen anderen Ordner für die Teile.</translation>
    </message>
</context>
<context>
    <name>velto::JoinChecks</name>
    <message>
        <source>Disk %1 of %2 is missing. Nothing was joined.</source>
        <translation>Disk %1 von %2 fehlt. Es wurde nichts zusammengefügt.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 has the wrong size. Nothing was joined.</source>
        <translation>Disk %1 von %2 hat die falsche Größe. Es wurde nichts zusammengefügt.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged: its contents differ from when the file was split. Nothing was joined.</source>
        <translation>Disk %1 von %2 ist beschädigt: Sein Inhalt weicht vom Stand beim Aufteilen ab. Es wurde nichts zusammengefügt.</translation>
    </message>
    <message>
        <source>The joined file differs from the file that was split. Nothing was joined.</source>
        <translation>Die zusammengefügte Datei weicht von der aufgeteilten ab. Es wurde nichts zusammengefügt.</translation>
    </message>
    <message>
        <source>The checksum list %1 cannot be read. Nothing was joined. Delete it to join the pieces without checking them.</source>
        <translation>Die Prüfsummenliste %1 ist nicht lesbar. Es wurde nichts zusammengefügt. Löschen Sie sie, um die Teile ohne Prüfung zusammenzufügen.</translation>
    </message>
</context>
<context>
    <name>velto::JoinFile</name>
    <message>
        <source>The file could not be located or, </source>
        <translation>Die Datei wurde nicht gefunden, oder </translation>
    </message>
    <message>
        <source>You did not choose a file</source>
        <translation>Sie haben keine Datei gewählt</translation>
    </message>
    <message>
        <source>The Files have been successfully joined.</source>
        <translation>Die Teile wurden erfolgreich zusammengefügt.</translation>
    </message>
    <message>
        <source>The join was cancelled; nothing was kept.</source>
        <translation>Das Zusammenfügen wurde abgebrochen; nichts wurde behalten.</translation>
    </message>
    <message>
        <source>Disk %1 could not be rebuilt whole from the recovery data.</source>
        <translation>Disk %1 ließ sich aus den Wiederherstellungsdaten nicht vollständig neu erstellen.</translation>
    </message>
    <message>
        <source>A join takes at most %1 pieces.</source>
        <translation>Ein Zusammenfügen nimmt höchstens %1 Teile.</translation>
    </message>
    <message>
        <source>The pieces of %1 are in %2; choose %2/%1 to join them.</source>
        <translation>Die Teile von %1 liegen in %2; wählen Sie %2/%1, um sie zusammenzufügen.</translation>
    </message>
</context>
<context>
    <name>velto::JoinPass</name>
    <message>
        <source>%1 shrank while it was joined.</source>
        <translation>%1 ist während des Zusammenfügens geschrumpft.</translation>
    </message>
</context>
<context>
    <name>velto::JoinRebuild</name>
    <message>
        <source>Disk %1 of %2 was missing and has been rebuilt from the recovery data.</source>
        <translation>Disk %1 von %2 fehlte und wurde aus den Wiederherstellungsdaten neu erstellt.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged and has been rebuilt from the recovery data.</source>
        <translation>Disk %1 von %2 war beschädigt und wurde aus den Wiederherstellungsdaten neu erstellt.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 of %2 is missing</source>
        <translation>Disk %1 von %2 fehlt</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged</source>
        <translation>Disk %1 von %2 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 of %2 are missing</source>
        <translation>Disks %1 von %2 fehlen</translation>
    </message>
    <message>
        <source>%1 of %2 are damaged</source>
        <translation>Disks %1 von %2 sind beschädigt</translation>
    </message>
    <message>
        <source>%1 of %2 are missing or damaged</source>
        <translation>Disks %1 von %2 fehlen oder sind beschädigt</translation>
    </message>
    <message>
        <source>Nothing was joined.</source>
        <translation>Es wurde nichts zusammengefügt.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disk.</source>
        <translation>; die Wiederherstellungsdaten können %1 Disk neu erstellen.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disks.</source>
        <translation>; die Wiederherstellungsdaten können %1 Disks neu erstellen.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was missing; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Disk %1 von %2 fehlte; was die Wiederherstellungsdaten davon neu erstellt haben, weicht vom Stand beim Aufteilen ab. Es wurde nichts zusammengefügt.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Disk %1 von %2 war beschädigt; was die Wiederherstellungsdaten davon neu erstellt haben, weicht vom Stand beim Aufteilen ab. Es wurde nichts zusammengefügt.</translation>
    </message>
</context>
<context>
    <name>velto::JoinTarget</name>
    <message>
        <source>%1 holds no pieces to join.</source>
        <translation>%1 enthält keine Teile zum Zusammenfügen.</translation>
    </message>
    <message>
        <source>%1 holds the pieces of more than one file: %2. Choose a piece of the one to join.</source>
        <translation>%1 enthält Teile mehrerer Dateien: %2. Wählen Sie ein Teil der Datei, die zusammengefügt werden soll.</translation>
    </message>
</context>
<context>
    <name>velto::LaterPieces</name>
    <message>
        <source>Disk %1 is missing, but later disks are there. Nothing was joined.</source>
        <translation>Disk %1 fehlt, spätere Disks sind aber vorhanden. Es wurde nichts zusammengefügt.</translation>
    </message>
</context>
<context>
    <name>velto::Launch</name>
    <message>
        <source>cannot open a window: no display. Use split, join or verify from a shell; see --help.</source>
        <translation>Fenster kann nicht geöffnet werden: keine Anzeige. Verwenden Sie split, join oder verify in einer Shell; siehe --help.</translation>
    </message>
</context>
<context>
    <name>velto::ListedPieces</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MISSING</source>
        <translation>FEHLT</translation>
    </message>
    <message>
        <source>WRONG SIZE</source>
        <translation>FALSCHE GRÖSSE</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>BESCHÄDIGT</translation>
    </message>
    <message>
        <source>UNREADABLE</source>
        <translation>NICHT LESBAR</translation>
    </message>
    <message>
        <source>UNCHECKED</source>
        <translation>NICHT GEPRÜFT</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen …</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWording</name>
    <message>
        <source>Splitting</source>
        <translation>Zerlege</translation>
    </message>
    <message>
        <source>Joining</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Prüfe</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> Byte</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> Byte</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> von %1</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/s</translation>
    </message>
    <message>
        <source> left</source>
        <translation> verbleibend</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>TiB</translation>
    </message>
    <message>
        <source>PiB</source>
        <translation>PiB</translation>
    </message>
    <message>
        <source>EiB</source>
        <translation>EiB</translation>
    </message>
</context>
<context>
    <name>velto::PromptForFile</name>
    <message>
        <source>The path of the chosen file is too long.</source>
        <translation>Der Pfad der gewählten Datei ist zu lang.</translation>
    </message>
</context>
<context>
    <name>velto::QuitQuestion</name>
    <message>
        <source>A split is running. Stop it and quit?</source>
        <translation>Eine Aufteilung läuft. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>A join is running. Stop it and quit?</source>
        <translation>Ein Zusammenfügen läuft. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>A verify is running. Stop it and quit?</source>
        <translation>Eine Prüfung läuft. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>&amp;Stop and Quit</source>
        <translation>Abbrechen und &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Keep Working</source>
        <translation>&amp;Weiterarbeiten</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryError</name>
    <message>
        <source>The rebuilt bytes came out of order.</source>
        <translation>Die neu erstellten Bytes kamen in falscher Reihenfolge.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>The rebuilt piece differs from its line in the checksum list; the recovery data is of another split or damaged.</source>
        <translation>Das neu erstellte Teil weicht von seiner Zeile in der Prüfsummenliste ab; die Wiederherstellungsdaten stammen von einer anderen Teilung oder sind beschädigt.</translation>
    </message>
    <message>
        <source>The piece changed while it was read.</source>
        <translation>Das Teil hat sich beim Lesen verändert.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>The piece is shorter than when it was written.</source>
        <translation>Das Teil ist kürzer als beim Schreiben.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the recovery data.</source>
        <translation>Der Speicher reicht nicht, um die Wiederherstellungsdaten zu lesen.</translation>
    </message>
    <message>
        <source>No sound description of the recovery set was found.</source>
        <translation>Es wurde keine intakte Beschreibung des Wiederherstellungssatzes gefunden.</translation>
    </message>
    <message>
        <source>The recovery set describes no files.</source>
        <translation>Der Wiederherstellungssatz beschreibt keine Dateien.</translation>
    </message>
    <message>
        <source>The recovery set lists a file twice.</source>
        <translation>Der Wiederherstellungssatz führt eine Datei doppelt auf.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description lacks a file.</source>
        <translation>In der Beschreibung des Wiederherstellungssatzes fehlt eine Datei.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s slice size is larger than any of its files.</source>
        <translation>Die Blockgröße des Wiederherstellungssatzes ist größer als jede seiner Dateien.</translation>
    </message>
    <message>
        <source>The recovery set names a file outside its folder.</source>
        <translation>Der Wiederherstellungssatz nennt eine Datei außerhalb seines Ordners.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description of %1 is not sound.</source>
        <translation>Die Beschreibung von %1 im Wiederherstellungssatz ist nicht intakt.</translation>
    </message>
    <message>
        <source>The recovery set describes %1 as longer than any file can be.</source>
        <translation>Der Wiederherstellungssatz beschreibt %1 als länger, als eine Datei sein kann.</translation>
    </message>
    <message>
        <source>The recovery set has too many slices.</source>
        <translation>Der Wiederherstellungssatz hat zu viele Blöcke.</translation>
    </message>
    <message>
        <source>The recovery set names a file twice.</source>
        <translation>Der Wiederherstellungssatz nennt eine Datei doppelt.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s checksums of %1 do not match its length.</source>
        <translation>Die Prüfsummen von %1 im Wiederherstellungssatz passen nicht zu seiner Länge.</translation>
    </message>
    <message>
        <source>The recovery data describes %1 as %2 bytes, longer than any piece beside it.</source>
        <translation>Die Wiederherstellungsdaten beschreiben %1 mit %2 Byte, länger als jedes Teil daneben.</translation>
    </message>
    <message>
        <source>The recovery data has no checksums to check the rebuilt bytes against.</source>
        <translation>Die Wiederherstellungsdaten enthalten keine Prüfsummen, mit denen sich die neu erstellten Bytes prüfen ließen.</translation>
    </message>
    <message>
        <source>The rebuilt bytes differ from the recovery data&apos;s own checksums; the recovery data is damaged or of another file.</source>
        <translation>Die neu erstellten Bytes weichen von den Prüfsummen der Wiederherstellungsdaten ab; die Wiederherstellungsdaten sind beschädigt oder gehören zu einer anderen Datei.</translation>
    </message>
    <message>
        <source>The assessment is not of this recovery set.</source>
        <translation>Die Bewertung gehört nicht zu diesem Wiederherstellungssatz.</translation>
    </message>
    <message>
        <source>There is not enough memory to rebuild the lost pieces.</source>
        <translation>Der Speicher reicht nicht, um die verlorenen Teile neu zu erstellen.</translation>
    </message>
    <message>
        <source>%1 slice is lost; the recovery data can rebuild %2.</source>
        <translation>%1 Block ist verloren; die Wiederherstellungsdaten können %2 neu erstellen.</translation>
    </message>
    <message>
        <source>%1 slices are lost; the recovery data can rebuild %2.</source>
        <translation>%1 Blöcke sind verloren; die Wiederherstellungsdaten können %2 neu erstellen.</translation>
    </message>
    <message>
        <source>%1 slices are lost; more than %2 are not rebuilt.</source>
        <translation>%1 Blöcke sind verloren; mehr als %2 werden nicht neu erstellt.</translation>
    </message>
    <message>
        <source>The recovery slices present cannot rebuild these slices.</source>
        <translation>Die vorhandenen Wiederherstellungsblöcke können diese Blöcke nicht neu erstellen.</translation>
    </message>
    <message>
        <source>The file changed while the lost slices were rebuilt.</source>
        <translation>Die Datei hat sich verändert, während die verlorenen Blöcke neu erstellt wurden.</translation>
    </message>
    <message>
        <source>The file changed while it was rebuilt.</source>
        <translation>Die Datei hat sich während der Neuerstellung verändert.</translation>
    </message>
    <message>
        <source>The piece&apos;s first bytes changed after they were read.</source>
        <translation>Die ersten Bytes des Teils haben sich nach dem Lesen verändert.</translation>
    </message>
    <message>
        <source>The piece is empty.</source>
        <translation>Das Teil ist leer.</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryFailure</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryReport</name>
    <message>
        <source>the recovery data can rebuild %1 disk</source>
        <translation>die Wiederherstellungsdaten können %1 Disk neu erstellen</translation>
    </message>
    <message>
        <source>the recovery data can rebuild %1 disks</source>
        <translation>die Wiederherstellungsdaten können %1 Disks neu erstellen</translation>
    </message>
    <message>
        <source>: enough for the %1 disk not OK</source>
        <translation>: genug für die %1 fehlerhafte Disk</translation>
    </message>
    <message>
        <source>: enough for the %1 disks not OK</source>
        <translation>: genug für die %1 fehlerhaften Disks</translation>
    </message>
    <message>
        <source>: too few for the %1 disk not OK</source>
        <translation>: zu wenig für die %1 fehlerhafte Disk</translation>
    </message>
    <message>
        <source>: too few for the %1 disks not OK</source>
        <translation>: zu wenig für die %1 fehlerhaften Disks</translation>
    </message>
    <message>
        <source>the recovery data cannot be used: </source>
        <translation>die Wiederherstellungsdaten sind nicht verwendbar: </translation>
    </message>
</context>
<context>
    <name>velto::RepairPieces</name>
    <message>
        <source>Nothing was rebuilt.</source>
        <translation>Es wurde nichts neu erstellt.</translation>
    </message>
    <message>
        <source>The damaged Disk %1 was kept as %2.</source>
        <translation>Die beschädigte Disk %1 wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 cannot be read (%3); remove it and repair again to have it rebuilt.</source>
        <translation>Disk %1 von %2 ist nicht lesbar (%3); entfernen Sie sie und reparieren Sie erneut, damit sie neu erstellt wird.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged; remove it and repair again to have it rebuilt.</source>
        <translation>Disk %1 von %2 ist beschädigt; entfernen Sie sie und reparieren Sie erneut, damit sie neu erstellt wird.</translation>
    </message>
    <message>
        <source>There is no recovery data %1 beside the pieces, or it cannot be read. Nothing was rebuilt.</source>
        <translation>Neben den Teilen liegen keine Wiederherstellungsdaten %1, oder sie sind nicht lesbar. Es wurde nichts neu erstellt.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 is not of the pieces of %1. Nothing was rebuilt.</source>
        <translation>Die Wiederherstellungsdaten %1.par2 gehören nicht zu den Teilen von %1. Es wurde nichts neu erstellt.</translation>
    </message>
    <message>
        <source>Every disk is sound; nothing was rebuilt.</source>
        <translation>Alle Disks sind in Ordnung; es wurde nichts neu erstellt.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 describes %2 disks; the checksum list lists %3. Nothing was rebuilt.</source>
        <translation>Die Wiederherstellungsdaten %1.par2 beschreiben %2 Disks, die Prüfsummenliste führt %3 auf. Es wurde nichts neu erstellt.</translation>
    </message>
    <message>
        <source>The repair was cancelled; nothing was rebuilt.</source>
        <translation>Die Reparatur wurde abgebrochen; es wurde nichts neu erstellt.</translation>
    </message>
</context>
<context>
    <name>velto::RunCommandLine</name>
    <message>
        <source>write error on standard output</source>
        <translation>Schreibfehler auf der Standardausgabe</translation>
    </message>
    <message>
        <source>Try &apos;velto-splitter --help&apos; for more information.</source>
        <translation>„velto-splitter --help“ liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>velto::SetCheck</name>
    <message>
        <source>Disk %1: %2</source>
        <translation>Disk %1: %2</translation>
    </message>
    <message>
        <source>The 1 disk is OK.</source>
        <translation>Die 1 Disk ist in Ordnung.</translation>
    </message>
    <message>
        <source>All %1 disks are OK.</source>
        <translation>Alle %1 Disks sind in Ordnung.</translation>
    </message>
</context>
<context>
    <name>velto::SizePresets</name>
    <message>
        <source>Floppy disk, 1.44 MB</source>
        <translation>Diskette, 1,44 MB</translation>
    </message>
    <message>
        <source>Zip disk, 100 MB</source>
        <translation>Zip-Diskette, 100 MB</translation>
    </message>
    <message>
        <source>CD, 650 MB</source>
        <translation>CD, 650 MB</translation>
    </message>
    <message>
        <source>CD, 700 MB</source>
        <translation>CD, 700 MB</translation>
    </message>
    <message>
        <source>DVD, 4.7 GB</source>
        <translation>DVD, 4,7 GB</translation>
    </message>
    <message>
        <source>FAT32 stick, 4 GiB - 1 byte</source>
        <translation>FAT32-Stick, 4 GiB - 1 Byte</translation>
    </message>
    <message>
        <source>E-mail, 25 MB limit</source>
        <translation>E-Mail, Grenze 25 MB</translation>
    </message>
</context>
<context>
    <name>velto::SourceWatch</name>
    <message>
        <source>%1 changed while it was being split. Nothing was kept.</source>
        <translation>%1 wurde während des Aufteilens verändert. Es wurde nichts behalten.</translation>
    </message>
</context>
<context>
    <name>velto::SplitChecksums</name>
    <message>
        <source>The checksums of the pieces could not be computed.</source>
        <translation>Die Prüfsummen der Teile ließen sich nicht berechnen.</translation>
    </message>
</context>
<context>
    <name>velto::SplitFile</name>
    <message>
        <source>Split Files Failed  or </source>
        <translation>Das Aufteilen ist fehlgeschlagen, oder </translation>
    </message>
    <message>
        <source> You did not choose a file</source>
        <translation>Sie haben keine Datei gewählt</translation>
    </message>
    <message>
        <source>The File have been successfully splitted.</source>
        <translation>Die Datei wurde erfolgreich aufgeteilt.</translation>
    </message>
    <message>
        <source>The split was cancelled; nothing was kept.</source>
        <translation>Das Aufteilen wurde abgebrochen; nichts wurde behalten.</translation>
    </message>
    <message>
        <source>The file you specfied is less than the size you specifed, aborting.</source>
        <translation>Die angegebene Datei ist kleiner als die angegebene Teilgröße; abgebrochen.</translation>
    </message>
    <message>
        <source>The piece size must be at least 1 byte.</source>
        <translation>Die Teilgröße muss mindestens 1 Byte betragen.</translation>
    </message>
    <message>
        <source>A file can be cut into at most %1 pieces. Choose a larger piece size.</source>
        <translation>Eine Datei lässt sich in höchstens %1 Teile zerlegen. Wählen Sie eine größere Teilgröße.</translation>
    </message>
    <message>
        <source> Delete the earlier pieces first?</source>
        <translation> Die früheren Teile zuerst löschen?</translation>
    </message>
    <message>
        <source>%1 names a file whose name holds a backslash, which cannot be split: rename it first. Nothing was written.</source>
        <translation>%1 bezeichnet eine Datei, deren Name einen umgekehrten Schrägstrich enthält und die sich daher nicht teilen lässt: Benennen Sie sie zuerst um. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source> does not hold the whole new set. Split again.</source>
        <translation> enthält nicht alle neuen Teile. Teilen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source> is a folder, not a file.</source>
        <translation> ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The new pieces are put in place by the next split, join or verify of the file.</source>
        <translation>Das nächste Teilen, Zusammenfügen oder Prüfen der Datei bringt die neuen Teile an ihren Platz.</translation>
    </message>
    <message>
        <source>There is not enough room for the new pieces of %1 beside the earlier ones, which stay until the new ones are whole: %2 is needed and %3 is free.</source>
        <translation>Neben den früheren Teilen von %1, die bleiben, bis die neuen vollständig sind, ist nicht genug Platz für die neuen: %2 werden gebraucht, %3 sind frei.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The earlier pieces of %1 were deleted to make room.</source>
        <translation>Die früheren Teile von %1 wurden gelöscht, um Platz zu schaffen.</translation>
    </message>
    <message>
        <source> is a file, not a folder.</source>
        <translation> ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source> records a swap of pieces that cannot be read, so the pieces may be of two splits. Nothing was changed. Split the file again.</source>
        <translation> verzeichnet einen Austausch von Teilen, der sich nicht lesen lässt; die Teile können daher aus zwei Teilungen stammen. Es wurde nichts geändert. Teilen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The pieces of %1 would be %2 bytes, but %3 is on a FAT disk, which holds files of at most %4 bytes. Nothing was written. Choose a piece size of at most %4 bytes, or another folder for the pieces.</source>
        <translation>Die Teile von %1 wären %2 Byte groß, aber %3 liegt auf einem FAT-Datenträger, der Dateien von höchstens %4 Byte fasst. Es wurde nichts geschrieben. Wählen Sie eine Teilgröße von höchstens %4 Byte oder einen anderen Ordner für die Teile.</translation>
    </message>
    <message>
        <source>One piece of %1 would be %2, but only %3 is free in %4. Nothing was written. Choose a smaller piece size, or another folder for the pieces.</source>
        <translation>Ein Teil von %1 wäre %2 groß, aber in %4 sind nur %3 frei. Es wurde nichts geschrieben. Wählen Sie eine kleinere Teilgröße oder einen anderen Ordner für die Teile.</translation>
    </message>
</context>
<context>
    <name>velto::SplitLimits</name>
    <message>
        <source>%1 would need %2 pieces; a split makes at most %3. Nothing was written. Choose a larger piece size.</source>
        <translation>%1 bräuchte %2 Teile; höchstens %3 sind möglich. Es wurde nichts geschrieben. Wählen Sie eine größere Teilgröße.</translation>
    </message>
    <message>
        <source>The piece names of %1 would be longer than the %2 bytes a file name may have here. Nothing was written. Rename the file to a shorter name.</source>
        <translation>Die Teilnamen von %1 wären länger als die %2 Byte, die ein Dateiname hier haben darf. Es wurde nichts geschrieben. Geben Sie der Datei einen kürzeren Namen.</translation>
    </message>
</context>
<context>
    <name>velto::SplitMarker</name>
    <message>
        <source>The split of %1 did not finish, so its pieces are not a whole set. Nothing was joined. Split the file again.</source>
        <translation>Das Aufteilen von %1 wurde nicht abgeschlossen, seine Teile bilden daher keinen vollständigen Satz. Es wurde nichts zusammengefügt. Teilen Sie die Datei erneut.</translation>
    </message>
</context>
<context>
    <name>velto::SplitOptionsFrame</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Recovery disks:</source>
        <translation>Reserve-Disks:</translation>
    </message>
    <message>
        <source>Extra Disks From Which Lost Or Damaged Disks Can Be Rebuilt</source>
        <translation>Zusätzliche Disks, aus denen verlorene oder beschädigte Disks neu erstellt werden können</translation>
    </message>
    <message>
        <source>Pieces go to:</source>
        <translation>Teile nach:</translation>
    </message>
    <message>
        <source>The Folder In Which The Splitted Files Folder Is Made</source>
        <translation>Der Ordner, in dem der Ordner Splitted Files angelegt wird</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Neben die Datei</translation>
    </message>
    <message>
        <source>Browse For A Folder For The Pieces</source>
        <translation>Einen Ordner für die Teile suchen</translation>
    </message>
    <message>
        <source>Sizes that fit:</source>
        <translation>Passende Größen:</translation>
    </message>
    <message>
        <source>Writes A Size That Fits The Medium Into The Size Box</source>
        <translation>Schreibt eine zum Medium passende Größe in das Größenfeld</translation>
    </message>
    <message>
        <source>Choose a size</source>
        <translation>Größe wählen</translation>
    </message>
    <message>
        <source>Equal parts:</source>
        <translation>Gleiche Teile:</translation>
    </message>
    <message>
        <source>How Many Pieces Of One Size</source>
        <translation>Wie viele gleich große Teile</translation>
    </message>
    <message>
        <source>Writes The Size That Cuts The File Into That Many Pieces Into The Size Box</source>
        <translation>Schreibt die Größe, die die Datei in so viele Teile teilt, in das Größenfeld</translation>
    </message>
    <message>
        <source>Checks The Pieces Of The Named Set And Offers To Repair Them</source>
        <translation>Prüft die Teile des genannten Satzes und bietet an, sie zu reparieren</translation>
    </message>
    <message>
        <source>Recovery disks</source>
        <translation>Reserve-Disks</translation>
    </message>
    <message>
        <source>Pieces go to</source>
        <translation>Teile nach</translation>
    </message>
    <message>
        <source>Choose folder for the pieces</source>
        <translation>Ordner für die Teile wählen</translation>
    </message>
    <message>
        <source>Sizes that fit</source>
        <translation>Passende Größen</translation>
    </message>
    <message>
        <source>Equal parts</source>
        <translation>Gleiche Teile</translation>
    </message>
    <message>
        <source>Set size for equal parts</source>
        <translation>Größe für gleiche Teile setzen</translation>
    </message>
    <message>
        <source>Check the pieces</source>
        <translation>Teile prüfen</translation>
    </message>
    <message>
        <source>Folder For The Pieces</source>
        <translation>Ordner für die Teile</translation>
    </message>
</context>
<context>
    <name>velto::SystemReason</name>
    <message>
        <source>File is read-only</source>
        <translation>Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Not an ordinary file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Unbekannter Fehler %1</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>Datei wird von einem anderen Programm verwendet</translation>
    </message>
</context>
<context>
    <name>velto::VerifyPieces</name>
    <message>
        <source>%1: its checksum could not be computed.</source>
        <translation>%1: Die Prüfsumme ließ sich nicht berechnen.</translation>
    </message>
</context>
<context>
    <name>velto::VerifyReport</name>
    <message>
        <source>1 of 1 disk is not OK</source>
        <translation>1 von 1 Disk ist nicht in Ordnung</translation>
    </message>
    <message>
        <source>1 of %1 disks is not OK</source>
        <translation>1 von %1 Disks ist nicht in Ordnung</translation>
    </message>
    <message>
        <source>%1 of %2 disks are not OK</source>
        <translation>%1 von %2 Disks sind nicht in Ordnung</translation>
    </message>
    <message>
        <source>cannot check: there is no checksum list %1</source>
        <translation>Prüfung nicht möglich: es gibt keine Prüfsummenliste %1</translation>
    </message>
    <message>
        <source>cannot check: the checksum list %1 cannot be read</source>
        <translation>Prüfung nicht möglich: die Prüfsummenliste %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>no disks to check</source>
        <translation>keine Disks zu prüfen</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the disks together differ from the file that was split</source>
        <translation>die Disks zusammen weichen von der aufgeteilten Datei ab</translation>
    </message>
</context>
<context>
    <name>velto::frmMain</name>
    <message>
        <source>Split Module</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Filename For Splitting And Joining</source>
        <translation>Die Datei, die aufgeteilt oder zusammengefügt wird</translation>
    </message>
    <message>
        <source>Browse For File To Locate</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>Split Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>The Amount Bytes For Each Splitted File</source>
        <translation>Die Größe jedes Teils in Byte</translation>
    </message>
    <message>
        <source>Let You To Use A Built-In Calcuator, For User Easy Interface</source>
        <translation>Öffnet den eingebauten Rechner</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Split The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Teilt die angegebene Datei auf. Bitte lesen Sie vorher die Liesmich-Datei.</translation>
    </message>
    <message>
        <source>Joins The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Fügt die angegebene Datei wieder zusammen. Bitte lesen Sie vorher die Liesmich-Datei.</translation>
    </message>
    <message>
        <source>About The Programmers And Technical Informations</source>
        <translation>Über die Entwickler und technische Angaben</translation>
    </message>
    <message>
        <source>Close This Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Split Size</source>
        <translation>Teilgröße</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open File For Splitting And Joinning</source>
        <translation>Datei zum Aufteilen oder Zusammenfügen öffnen</translation>
    </message>
    <message>
        <source>It must have to be integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Free some space, or split again and let the earlier pieces be deleted first.</source>
        <translation>Schaffen Sie Platz, oder teilen Sie erneut und lassen Sie die früheren Teile zuerst löschen.</translation>
    </message>
    <message>
        <source>Shows Or Hides The Options Of The Split</source>
        <translation>Zeigt oder verbirgt die Optionen des Teilens</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Optionen &gt;&gt;</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Größe setzen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>The split size must be a whole number of bytes, from %1 to %2.</source>
        <translation>Die Teilgröße muss eine ganze Zahl von Byte sein, von %1 bis %2.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces under Options &gt;&gt;, then split again.</source>
        <translation>Wählen Sie unter Optionen &gt;&gt; einen anderen Ordner für die Teile und teilen Sie erneut.</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparieren</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Options</source>
        <translation>&lt;&lt; &amp;Optionen</translation>
    </message>
    <message>
        <source>Name the file in the name box first: its length sets the size of the parts.</source>
        <translation>Nennen Sie zuerst die Datei im Namensfeld: ihre Länge bestimmt die Größe der Teile.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size.</source>
        <translation>%1 (%2 Byte) lässt sich nicht in %3 gleich große Teile teilen.</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Optionen ausblenden</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Optionen einblenden</translation>
    </message>
</context>
</TS>
