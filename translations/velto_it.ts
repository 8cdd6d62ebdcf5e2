<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>velto::AboutText</name>
    <message>
        <source>Velto File Splitter r1.0 beta release</source>
        <translation>Velto File Splitter r1.0, versione beta</translation>
    </message>
    <message>
        <source>Copyright (C) 2001 The Velto Team. All rights reserved.</source>
        <translation>Copyright (C) 2001 The Velto Team. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Programming: the Velto core developer
Design and splitting module: the Velto engine team
Calculator module: based on the Velto tools team&apos;s calculator sample
Button control: the Velto interface team
Ideas: the Velto product lead and the Velto support lead
Crew: the Velto testers, the Velto translators and
the Velto documentation writer</source>
        <translation>Programmazione: lo sviluppatore principale di Velto
Progettazione e modulo di divisione: il team del motore di Velto
Modulo calcolatrice: basato sull’esempio di calcolatrice del team strumenti di Velto
Controllo pulsante: il team dell’interfaccia di Velto
Idee: il responsabile di prodotto e il responsabile dell’assistenza di Velto
Squadra: i collaudatori, i traduttori e
il redattore della documentazione di Velto</translation>
    </message>
    <message>
        <source>Dedicated to everyone who ever carried a file home on floppy disks.</source>
        <translation>Dedicato a chiunque abbia mai portato a casa un file su dischetti.</translation>
    </message>
    <message>
        <source>For technical supports &amp; bugs report
please mail to:</source>
        <translation>Per assistenza tecnica e segnalazioni di errori
scrivere a:</translation>
    </message>
    <message>
        <source>NOTE: If you like this program, please send a
mail to me, and please, try to distribute this
program anywhere (CD-ROM, Web-Site, etc.), but
please keep the file original for redistribution.</source>
        <translation>NOTA: se il programma vi piace, mandatemi
una e-mail e cercate di diffonderlo
ovunque (CD-ROM, siti web, ecc.), ma
ridistribuite il file originale senza modificarlo.</translation>
    </message>
    <message>
        <source>functioned program with module support for fastest
splitting. So, please distribute freely...</source>
        <translation>programma funzionale con supporto dei moduli per la divisione
più veloce. Quindi, distribuitelo liberamente…</translation>
    </message>
</context>
<context>
    <name>velto::Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>velto::CalculatorEngine</name>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Impossibile dividere per zero</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>Il risultato è troppo grande</translation>
    </message>
</context>
<context>
    <name>velto::CliObserver</name>
    <message>
        <source>recovery</source>
        <translation>recupero</translation>
    </message>
</context>
<context>
    <name>velto::CommandLine</name>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l’opzione «%1» richiede un argomento</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opzione «%1» non riconosciuta</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>comando mancante</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando «%1» sconosciuto</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando «%1» in più</translation>
    </message>
    <message>
        <source>%1: the piece size is only for split</source>
        <translation>%1: la dimensione delle parti vale solo per split</translation>
    </message>
    <message>
        <source>%1: recovery volumes are only for split</source>
        <translation>%1: i volumi di recupero valgono solo per split</translation>
    </message>
    <message>
        <source>invalid recovery count &apos;%1&apos;: give 0 to %2</source>
        <translation>numero di volumi di recupero «%1» non valido: indicare da 0 a %2</translation>
    </message>
    <message>
        <source>%1: %2 is only for split</source>
        <translation>%1: %2 vale solo per split</translation>
    </message>
    <message>
        <source>invalid piece size &apos;%1&apos;: give 1 to %2 bytes, a number with K, M or G, &apos;floppy&apos;, &apos;cd&apos; or a preset (see --help)</source>
        <translation>dimensione dei pezzi non valida «%1»: indicare da 1 a %2 byte, un numero con K, M o G, «floppy», «cd» o una misura predefinita (vedere --help)</translation>
    </message>
    <message>
        <source>give either --size or --parts, not both</source>
        <translation>indicare --size o --parts, non entrambi</translation>
    </message>
    <message>
        <source>invalid number of parts &apos;%1&apos;: give 1 to %2</source>
        <translation>numero di parti non valido «%1»: indicare da 1 a %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>PLACEHOLDER</source>
        <translation>SEGNAPOSTO</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: manca %2</translation>
    </message>
</context>
<context>
    <name>velto::DesktopSession</name>
    <message>
        <source>Split failed: %1</source>
        <translation>Divisione non riuscita: %1</translation>
    </message>
    <message>
        <source>Split finished: %1</source>
        <translation>Divisione completata: %1</translation>
    </message>
    <message>
        <source>Join failed: %1</source>
        <translation>Unione non riuscita: %1</translation>
    </message>
    <message>
        <source>Join finished: %1</source>
        <translation>Unione completata: %1</translation>
    </message>
    <message>
        <source>Verify failed: %1</source>
        <translation>Verifica non riuscita: %1</translation>
    </message>
    <message>
        <source>Verify finished: %1</source>
        <translation>Verifica completata: %1</translation>
    </message>
    <message>
        <source>Joining %1</source>
        <translation>Unione di %1</translation>
    </message>
    <message>
        <source>Splitting %1</source>
        <translation>Divisione di %1</translation>
    </message>
    <message>
        <source>Pieces in: %1</source>
        <translation>Parti in: %1</translation>
    </message>
</context>
<context>
    <name>velto::EarlierSetQuestion</name>
    <message>
        <source>&amp;Delete and Split</source>
        <translation>&amp;Elimina e dividi</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Conservale</translation>
    </message>
</context>
<context>
    <name>velto::FailureText</name>
    <message>
        <source>Free some space and split again.</source>
        <translation>Liberare spazio e ripetere la divisione.</translation>
    </message>
    <message>
        <source>Free some space and join again.</source>
        <translation>Liberare spazio e ripetere l’unione.</translation>
    </message>
    <message>
        <source>Choose a smaller piece size.</source>
        <translation>Scegliere una dimensione delle parti più piccola.</translation>
    </message>
    <message>
        <source>Copy the file to a disk you can write to and split it there.</source>
        <translation>Copiare il file su un disco scrivibile e dividerlo lì.</translation>
    </message>
    <message>
        <source>Copy the pieces to a disk you can write to and join them there.</source>
        <translation>Copiare le parti su un disco scrivibile e unirle lì.</translation>
    </message>
    <message>
        <source>Give the file a shorter name and split again.</source>
        <translation>Dare al file un nome più corto e ripetere la divisione.</translation>
    </message>
    <message>
        <source>Close the program that uses it and try again.</source>
        <translation>Chiudere il programma che lo usa e riprovare.</translation>
    </message>
    <message>
        <source>Close some programs and try again.</source>
        <translation>Chiudere alcuni programmi e riprovare.</translation>
    </message>
    <message>
        <source>There is not enough memory for the copy. Close some programs and try again.</source>
        <translation>Memoria insufficiente per la copia. Chiudere alcuni programmi e riprovare.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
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
        <translation>Apri</translation>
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
        <translation>Uso: velto-splitter
  o:  velto-splitter FILE
  o:  velto-splitter split FILE [--size DIMENSIONE | --parts N] [--recovery N]
                                [--output DIR] [--replace]
  o:  velto-splitter join SEGNAPOSTO
  o:  velto-splitter verify SEGNAPOSTO
  o:  velto-splitter repair SEGNAPOSTO
Divide un file in parti numerate, una per disco, e le ricompone.
Senza argomenti si apre la finestra; con un solo FILE esistente si apre con
FILE nel campo del nome. La finestra richiede un display.

  split FILE          scrive le parti di FILE nella cartella
                      &apos;BASE Splitted Files&apos; accanto a esso (BASE è il nome di
                      FILE senza estensione), con un segnaposto vuoto con il
                      nome di FILE, le parti &apos;NOME Disk 1&apos;, &apos;NOME Disk 2&apos;, ...
                      e l&apos;elenco dei codici di controllo NOME.sha256 (come lo
                      stampa &apos;sha256sum&apos;); con --recovery N anche i dati di
                      recupero PAR2 NOME.par2 e N volumi NOME.vol*.par2,
                      anch&apos;essi elencati.
                      Una nuova divisione dello stesso file scrive le sue parti
                      accanto a quelle precedenti e le mette al loro posto solo
                      quando sono complete; una divisione interrotta lascia
                      quindi intatte le parti precedenti
  join SEGNAPOSTO     ricompone il file al posto del segnaposto a partire
                      dalle parti accanto; le parti vengono conservate. Con
                      l&apos;elenco dei codici di controllo si uniscono solo le
                      parti elencate e il file viene sostituito solo se
                      corrispondono tutte; i dischi mancanti o danneggiati
                      vengono ricostruiti dai dati di recupero quando bastano.
                      SEGNAPOSTO può essere anche una delle parti o la loro
                      cartella; un segnaposto mancante viene creato
  verify SEGNAPOSTO   controlla le parti con l&apos;elenco NOME.sha256 accanto al
                      segnaposto, senza unirle; una riga per disco, con il
                      nome scritto come lo scrive &apos;sha256sum&apos;; con i dati di
                      recupero, un&apos;ultima riga sullo standard error dice
                      quanti dischi possono ricostruire
  repair SEGNAPOSTO   ricrea le parti mancanti dai dati di recupero, come file
                      nuovi; una parte danneggiata viene prima messa da parte
                      come &apos;NOME Disk N.damaged&apos; e poi ricreata al suo posto

  -s, --size=DIMENSIONE
                      dimensione delle parti in byte, da 1 a %3
                      (predefinita %1); il suffisso K, M o G vale 1024, 1024^2
                      o 1024^3 byte; &apos;floppy&apos; è %1 e &apos;cd&apos; è 734003200; -s700K
                      equivale a --size 700K
                      Dimensioni adatte ai supporti: &apos;floppy144&apos;, &apos;zip&apos;,
                      &apos;cd650&apos;, &apos;cd700&apos;, &apos;dvd&apos;, &apos;fat32&apos; (4294967295, il file
                      più grande su FAT32) e &apos;mail&apos; (18000000)
      --parts=N       divide FILE in N parti uguali (da 1 a %2)
  -o, --output=CARTELLA crea la cartella &apos;BASE Splitted Files&apos; in
                      CARTELLA invece che accanto a FILE
  -r, --recovery=N    scrive N volumi di recupero, da 0 a 255 (predefinito 0),
                      ciascuno grande quanto una parte: si possono poi
                      ricostruire N dischi qualsiasi persi o danneggiati, con
                      join o con &apos;par2 repair&apos;
      --replace       se il disco non può contenere le nuove parti accanto a
                      quelle precedenti, elimina prima le precedenti (senza
                      questa opzione una tale divisione viene rifiutata e non
                      scrive nulla)
  -h, --help          mostra questo aiuto ed esce
  -V, --version       mostra la versione ed esce

Limiti: una divisione crea al massimo %2 parti. Il nome di ogni parte, cioè il
nome di FILE seguito da &apos; Disk&apos; e dal numero della parte, deve rientrare nel
limite dei nomi del file system: 255 byte sui file system Linux più comuni.

I messaggi vanno sullo standard error; su un terminale vi compare anche una
riga di avanzamento. Ctrl+C, SIGTERM o SIGHUP interrompe una divisione o
un&apos;unione e rimuove ciò che aveva scritto; poi il programma termina con quel
segnale.

Stato di uscita:
  0  successo: il lavoro è stato svolto, o ogni disco ha superato il controllo
  1  il lavoro non è riuscito o è stato rifiutato (il messaggio dice perché),
     o un disco non ha superato il controllo
  2  errore d&apos;uso: la riga di comando era errata, o la finestra è stata
     chiesta senza display
  130, 143, 129  interrotto da Ctrl+C, SIGTERM o SIGHUP, dopo la pulizia
</translation>
    </message>
</context>
<context>
    <name>velto::InterruptGuard</name>
    <message>
        <source>Cancelling…</source>
        <translation>Annullamento…</translation>
    </message>
</context>
<context>
    <name>velto::JobCommands</name>
    <message>
        <source>Free some space, or split again with --replace to delete the earlier pieces first.</source>
        <translation>Liberare spazio, oppure dividere di nuovo con --replace per eliminare prima le parti precedenti.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size. Nothing was written.</source>
        <translation>%1 (%2 byte) non si può dividere in %3 pezzi uguali. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces with --output DIR.</source>
        <translation>Scegliere un&apos;altra cartella per i pezzi con --output CARTELLA.</translation>
    </message>
</context>
<context>
    <name>velto::JoinChecks</name>
    <message>
        <source>Disk %1 of %2 is missing. Nothing was joined.</source>
        <translation>Manca il disco %1 di %2. Non è stato unito nulla.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 has the wrong size. Nothing was joined.</source>
        <translation>Il disco %1 di %2 ha una dimensione errata. Non è stato unito nulla.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged: its contents differ from when the file was split. Nothing was joined.</source>
        <translation>Il disco %1 di %2 è danneggiato: il contenuto differisce da quello al momento della divisione. Non è stato unito nulla.</translation>
    </message>
    <message>
        <source>The joined file differs from the file that was split. Nothing was joined.</source>
        <translation>Il file unito differisce da quello diviso. Non è stato unito nulla.</translation>
    </message>
    <message>
        <source>The checksum list %1 cannot be read. Nothing was joined. Delete it to join the pieces without checking them.</source>
        <translation>Impossibile leggere l’elenco dei codici di controllo %1. Non è stato unito nulla. Eliminarlo per unire le parti senza controllarle.</translation>
    </message>
</context>
<context>
    <name>velto::JoinFile</name>
    <message>
        <source>The file could not be located or, </source>
        <translation>Impossibile trovare il file, oppure </translation>
    </message>
    <message>
        <source>You did not choose a file</source>
        <translation>non è stato scelto alcun file</translation>
    </message>
    <message>
        <source>The Files have been successfully joined.</source>
        <translation>Le parti sono state ricomposte.</translation>
    </message>
    <message>
        <source>The join was cancelled; nothing was kept.</source>
        <translation>L’unione è stata annullata; non è stato conservato nulla.</translation>
    </message>
    <message>
        <source>Disk %1 could not be rebuilt whole from the recovery data.</source>
        <translation>Non è stato possibile ricostruire per intero il disco %1 dai dati di recupero.</translation>
    </message>
    <message>
        <source>A join takes at most %1 pieces.</source>
        <translation>Un’unione accetta al massimo %1 parti.</translation>
    </message>
    <message>
        <source>The pieces of %1 are in %2; choose %2/%1 to join them.</source>
        <translation>I pezzi di %1 si trovano in %2; scegliere %2/%1 per ricomporli.</translation>
    </message>
</context>
<context>
    <name>velto::JoinPass</name>
    <message>
        <source>%1 shrank while it was joined.</source>
        <translation>%1 si è ridotto durante l’unione.</translation>
    </message>
</context>
<context>
    <name>velto::JoinRebuild</name>
    <message>
        <source>Disk %1 of %2 was missing and has been rebuilt from the recovery data.</source>
        <translation>Il disco %1 di %2 mancava ed è stato ricostruito dai dati di recupero.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged and has been rebuilt from the recovery data.</source>
        <translation>Il disco %1 di %2 era danneggiato ed è stato ricostruito dai dati di recupero.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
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
        <translation>Manca il disco %1 di %2</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged</source>
        <translation>Il disco %1 di %2 è danneggiato</translation>
    </message>
    <message>
        <source>%1 of %2 are missing</source>
        <translation>Mancano i dischi %1 di %2</translation>
    </message>
    <message>
        <source>%1 of %2 are damaged</source>
        <translation>I dischi %1 di %2 sono danneggiati</translation>
    </message>
    <message>
        <source>%1 of %2 are missing or damaged</source>
        <translation>I dischi %1 di %2 mancano o sono danneggiati</translation>
    </message>
    <message>
        <source>Nothing was joined.</source>
        <translation>Non è stato unito nulla.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disk.</source>
        <translation>; i dati di recupero possono ricostruire %1 disco.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disks.</source>
        <translation>; i dati di recupero possono ricostruire %1 dischi.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was missing; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Mancava il disco %1 di %2; ciò che i dati di recupero ne hanno ricostruito differisce da quello al momento della divisione. Non è stato unito nulla.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Il disco %1 di %2 era danneggiato; ciò che i dati di recupero ne hanno ricostruito differisce da quello al momento della divisione. Non è stato unito nulla.</translation>
    </message>
</context>
<context>
    <name>velto::JoinTarget</name>
    <message>
        <source>%1 holds no pieces to join.</source>
        <translation>%1 non contiene parti da unire.</translation>
    </message>
    <message>
        <source>%1 holds the pieces of more than one file: %2. Choose a piece of the one to join.</source>
        <translation>%1 contiene parti di più file: %2. Scegliere una parte di quello da unire.</translation>
    </message>
</context>
<context>
    <name>velto::LaterPieces</name>
    <message>
        <source>Disk %1 is missing, but later disks are there. Nothing was joined.</source>
        <translation>Manca il disco %1, ma ci sono dischi successivi. Non è stato unito nulla.</translation>
    </message>
</context>
<context>
    <name>velto::Launch</name>
    <message>
        <source>cannot open a window: no display. Use split, join or verify from a shell; see --help.</source>
        <translation>impossibile aprire una finestra: nessun display. Usare split, join o verify da una shell; vedere --help.</translation>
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
        <translation>MANCANTE</translation>
    </message>
    <message>
        <source>WRONG SIZE</source>
        <translation>DIMENSIONE ERRATA</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>DANNEGGIATO</translation>
    </message>
    <message>
        <source>UNREADABLE</source>
        <translation>ILLEGGIBILE</translation>
    </message>
    <message>
        <source>UNCHECKED</source>
        <translation>NON CONTROLLATO</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annullamento…</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWording</name>
    <message>
        <source>Splitting</source>
        <translation>Divisione di</translation>
    </message>
    <message>
        <source>Joining</source>
        <translation>Unione di</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifica di</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> byte</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> byte</translation>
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
        <translation>Disco %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> di %1</translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/s</translation>
    </message>
    <message>
        <source> left</source>
        <translation> rimanenti</translation>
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
        <translation>Il percorso del file scelto è troppo lungo.</translation>
    </message>
</context>
<context>
    <name>velto::QuitQuestion</name>
    <message>
        <source>A split is running. Stop it and quit?</source>
        <translation>È in corso una divisione. Interromperla e uscire?</translation>
    </message>
    <message>
        <source>A join is running. Stop it and quit?</source>
        <translation>È in corso un’unione. Interromperla e uscire?</translation>
    </message>
    <message>
        <source>A verify is running. Stop it and quit?</source>
        <translation>È in corso una verifica. Interromperla e uscire?</translation>
    </message>
    <message>
        <source>&amp;Stop and Quit</source>
        <translation>&amp;Interrompi ed esci</translation>
    </message>
    <message>
        <source>&amp;Keep Working</source>
        <translation>&amp;Continua</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryError</name>
    <message>
        <source>The rebuilt bytes came out of order.</source>
        <translation>I byte ricostruiti sono arrivati in ordine sbagliato.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>The rebuilt piece differs from its line in the checksum list; the recovery data is of another split or damaged.</source>
        <translation>La parte ricostruita differisce dalla sua riga nell’elenco dei codici di controllo; i dati di recupero sono di un’altra divisione o sono danneggiati.</translation>
    </message>
    <message>
        <source>The piece changed while it was read.</source>
        <translation>La parte è cambiata durante la lettura.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>The piece is shorter than when it was written.</source>
        <translation>La parte è più corta di quando è stata scritta.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the recovery data.</source>
        <translation>Memoria insufficiente per leggere i dati di recupero.</translation>
    </message>
    <message>
        <source>No sound description of the recovery set was found.</source>
        <translation>Non è stata trovata alcuna descrizione integra dell’insieme di recupero.</translation>
    </message>
    <message>
        <source>The recovery set describes no files.</source>
        <translation>L’insieme di recupero non descrive alcun file.</translation>
    </message>
    <message>
        <source>The recovery set lists a file twice.</source>
        <translation>L’insieme di recupero elenca un file due volte.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description lacks a file.</source>
        <translation>Nella descrizione dell’insieme di recupero manca un file.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s slice size is larger than any of its files.</source>
        <translation>La dimensione dei blocchi dell’insieme di recupero supera quella di ciascuno dei suoi file.</translation>
    </message>
    <message>
        <source>The recovery set names a file outside its folder.</source>
        <translation>L’insieme di recupero indica un file fuori dalla sua cartella.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description of %1 is not sound.</source>
        <translation>La descrizione di %1 nell’insieme di recupero non è integra.</translation>
    </message>
    <message>
        <source>The recovery set describes %1 as longer than any file can be.</source>
        <translation>L’insieme di recupero descrive %1 come più lungo di quanto possa essere un file.</translation>
    </message>
    <message>
        <source>The recovery set has too many slices.</source>
        <translation>L’insieme di recupero ha troppi blocchi.</translation>
    </message>
    <message>
        <source>The recovery set names a file twice.</source>
        <translation>L’insieme di recupero indica un file due volte.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s checksums of %1 do not match its length.</source>
        <translation>I codici di controllo di %1 nell’insieme di recupero non corrispondono alla sua lunghezza.</translation>
    </message>
    <message>
        <source>The recovery data describes %1 as %2 bytes, longer than any piece beside it.</source>
        <translation>I dati di recupero descrivono %1 come lungo %2 byte, più di qualsiasi parte accanto.</translation>
    </message>
    <message>
        <source>The recovery data has no checksums to check the rebuilt bytes against.</source>
        <translation>I dati di recupero non hanno codici di controllo con cui verificare i byte ricostruiti.</translation>
    </message>
    <message>
        <source>The rebuilt bytes differ from the recovery data&apos;s own checksums; the recovery data is damaged or of another file.</source>
        <translation>I byte ricostruiti differiscono dai codici di controllo dei dati di recupero; i dati di recupero sono danneggiati o appartengono a un altro file.</translation>
    </message>
    <message>
        <source>The assessment is not of this recovery set.</source>
        <translation>La valutazione non riguarda questo insieme di recupero.</translation>
    </message>
    <message>
        <source>There is not enough memory to rebuild the lost pieces.</source>
        <translation>Memoria insufficiente per ricostruire le parti perse.</translation>
    </message>
    <message>
        <source>%1 slice is lost; the recovery data can rebuild %2.</source>
        <translation>È andato perso %1 blocco; i dati di recupero possono ricostruirne %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; the recovery data can rebuild %2.</source>
        <translation>Sono andati persi %1 blocchi; i dati di recupero possono ricostruirne %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; more than %2 are not rebuilt.</source>
        <translation>Sono andati persi %1 blocchi; non se ne ricostruiscono più di %2.</translation>
    </message>
    <message>
        <source>The recovery slices present cannot rebuild these slices.</source>
        <translation>I blocchi di recupero presenti non possono ricostruire questi blocchi.</translation>
    </message>
    <message>
        <source>The file changed while the lost slices were rebuilt.</source>
        <translation>Il file è cambiato durante la ricostruzione dei blocchi persi.</translation>
    </message>
    <message>
        <source>The file changed while it was rebuilt.</source>
        <translation>Il file è cambiato durante la ricostruzione.</translation>
    </message>
    <message>
        <source>The piece&apos;s first bytes changed after they were read.</source>
        <translation>I primi byte della parte sono cambiati dopo la lettura.</translation>
    </message>
    <message>
        <source>The piece is empty.</source>
        <translation>La parte è vuota.</translation>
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
        <translation>i dati di recupero possono ricostruire %1 disco</translation>
    </message>
    <message>
        <source>the recovery data can rebuild %1 disks</source>
        <translation>i dati di recupero possono ricostruire %1 dischi</translation>
    </message>
    <message>
        <source>: enough for the %1 disk not OK</source>
        <translation>: sufficienti per il %1 disco non integro</translation>
    </message>
    <message>
        <source>: enough for the %1 disks not OK</source>
        <translation>: sufficienti per i %1 dischi non integri</translation>
    </message>
    <message>
        <source>: too few for the %1 disk not OK</source>
        <translation>: insufficienti per il %1 disco non integro</translation>
    </message>
    <message>
        <source>: too few for the %1 disks not OK</source>
        <translation>: insufficienti per i %1 dischi non integri</translation>
    </message>
    <message>
        <source>the recovery data cannot be used: </source>
        <translation>i dati di recupero non sono utilizzabili: </translation>
    </message>
</context>
<context>
    <name>velto::RepairPieces</name>
    <message>
        <source>Nothing was rebuilt.</source>
        <translation>Non è stato ricostruito nulla.</translation>
    </message>
    <message>
        <source>The damaged Disk %1 was kept as %2.</source>
        <translation>Il disco %1 danneggiato è stato conservato come %2.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 cannot be read (%3); remove it and repair again to have it rebuilt.</source>
        <translation>Impossibile leggere il disco %1 di %2 (%3); rimuoverlo e ripetere la riparazione per ricostruirlo.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged; remove it and repair again to have it rebuilt.</source>
        <translation>Il disco %1 di %2 è danneggiato; rimuoverlo e ripetere la riparazione per ricostruirlo.</translation>
    </message>
    <message>
        <source>There is no recovery data %1 beside the pieces, or it cannot be read. Nothing was rebuilt.</source>
        <translation>Accanto alle parti non ci sono dati di recupero %1, oppure non sono leggibili. Non è stato ricostruito nulla.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 is not of the pieces of %1. Nothing was rebuilt.</source>
        <translation>I dati di recupero %1.par2 non appartengono alle parti di %1. Non è stato ricostruito nulla.</translation>
    </message>
    <message>
        <source>Every disk is sound; nothing was rebuilt.</source>
        <translation>Tutti i dischi sono integri; non è stato ricostruito nulla.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 describes %2 disks; the checksum list lists %3. Nothing was rebuilt.</source>
        <translation>I dati di recupero %1.par2 descrivono %2 dischi; l’elenco dei checksum ne elenca %3. Non è stato ricostruito nulla.</translation>
    </message>
    <message>
        <source>The repair was cancelled; nothing was rebuilt.</source>
        <translation>La riparazione è stata annullata; non è stato ricostruito nulla.</translation>
    </message>
</context>
<context>
    <name>velto::RunCommandLine</name>
    <message>
        <source>write error on standard output</source>
        <translation>errore di scrittura sullo standard output</translation>
    </message>
    <message>
        <source>Try &apos;velto-splitter --help&apos; for more information.</source>
        <translation>Provare «velto-splitter --help» per maggiori informazioni.</translation>
    </message>
</context>
<context>
    <name>velto::SetCheck</name>
    <message>
        <source>Disk %1: %2</source>
        <translation>Disco %1: %2</translation>
    </message>
    <message>
        <source>The 1 disk is OK.</source>
        <translation>Il disco è a posto.</translation>
    </message>
    <message>
        <source>All %1 disks are OK.</source>
        <translation>Tutti i %1 dischi sono a posto.</translation>
    </message>
</context>
<context>
    <name>velto::SizePresets</name>
    <message>
        <source>Floppy disk, 1.44 MB</source>
        <translation>Dischetto, 1,44 MB</translation>
    </message>
    <message>
        <source>Zip disk, 100 MB</source>
        <translation>Disco Zip, 100 MB</translation>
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
        <translation>Chiavetta FAT32, 4 GiB - 1 byte</translation>
    </message>
    <message>
        <source>E-mail, 25 MB limit</source>
        <translation>E-mail, limite di 25 MB</translation>
    </message>
</context>
<context>
    <name>velto::SourceWatch</name>
    <message>
        <source>%1 changed while it was being split. Nothing was kept.</source>
        <translation>%1 è cambiato durante la divisione. Non è stato conservato nulla.</translation>
    </message>
</context>
<context>
    <name>velto::SplitChecksums</name>
    <message>
        <source>The checksums of the pieces could not be computed.</source>
        <translation>Non è stato possibile calcolare i codici di controllo delle parti.</translation>
    </message>
</context>
<context>
    <name>velto::SplitFile</name>
    <message>
        <source>Split Files Failed  or </source>
        <translation>Divisione non riuscita, oppure </translation>
    </message>
    <message>
        <source> You did not choose a file</source>
        <translation>non è stato scelto alcun file</translation>
    </message>
    <message>
        <source>The File have been successfully splitted.</source>
        <translation>Il file è stato diviso.</translation>
    </message>
    <message>
        <source>The split was cancelled; nothing was kept.</source>
        <translation>La divisione è stata annullata; non è stato conservato nulla.</translation>
    </message>
    <message>
        <source>The file you specfied is less than the size you specifed, aborting.</source>
        <translation>Il file indicato è più piccolo della dimensione indicata; operazione annullata.</translation>
    </message>
    <message>
        <source>The piece size must be at least 1 byte.</source>
        <translation>La dimensione delle parti deve essere di almeno 1 byte.</translation>
    </message>
    <message>
        <source>A file can be cut into at most %1 pieces. Choose a larger piece size.</source>
        <translation>Un file può essere diviso al massimo in %1 parti. Scegliere una dimensione delle parti più grande.</translation>
    </message>
    <message>
        <source> Delete the earlier pieces first?</source>
        <translation> Eliminare prima le parti precedenti?</translation>
    </message>
    <message>
        <source>%1 names a file whose name holds a backslash, which cannot be split: rename it first. Nothing was written.</source>
        <translation>%1 indica un file il cui nome contiene una barra rovesciata e che quindi non può essere diviso: rinominarlo prima. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source> does not hold the whole new set. Split again.</source>
        <translation> non contiene tutte le nuove parti. Dividere di nuovo il file.</translation>
    </message>
    <message>
        <source> is a folder, not a file.</source>
        <translation> è una cartella, non un file.</translation>
    </message>
    <message>
        <source>The new pieces are put in place by the next split, join or verify of the file.</source>
        <translation>La prossima divisione, unione o verifica del file metterà al loro posto le nuove parti.</translation>
    </message>
    <message>
        <source>There is not enough room for the new pieces of %1 beside the earlier ones, which stay until the new ones are whole: %2 is needed and %3 is free.</source>
        <translation>Non c’è abbastanza spazio per le nuove parti di %1 accanto a quelle precedenti, che restano finché le nuove non sono complete: servono %2 e ne sono liberi %3.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The earlier pieces of %1 were deleted to make room.</source>
        <translation>Le parti precedenti di %1 sono state eliminate per fare spazio.</translation>
    </message>
    <message>
        <source> is a file, not a folder.</source>
        <translation> è un file, non una cartella.</translation>
    </message>
    <message>
        <source> records a swap of pieces that cannot be read, so the pieces may be of two splits. Nothing was changed. Split the file again.</source>
        <translation> registra uno scambio di parti illeggibile, quindi le parti potrebbero provenire da due divisioni. Non è stato modificato nulla. Dividere di nuovo il file.</translation>
    </message>
    <message>
        <source>The pieces of %1 would be %2 bytes, but %3 is on a FAT disk, which holds files of at most %4 bytes. Nothing was written. Choose a piece size of at most %4 bytes, or another folder for the pieces.</source>
        <translation>I pezzi di %1 sarebbero di %2 byte, ma %3 si trova su un disco FAT, che accetta file di al massimo %4 byte. Non è stato scritto nulla. Scegliere una dimensione di al massimo %4 byte o un&apos;altra cartella per i pezzi.</translation>
    </message>
    <message>
        <source>One piece of %1 would be %2, but only %3 is free in %4. Nothing was written. Choose a smaller piece size, or another folder for the pieces.</source>
        <translation>Un pezzo di %1 sarebbe di %2, ma in %4 sono liberi solo %3. Non è stato scritto nulla. Scegliere una dimensione più piccola o un&apos;altra cartella per i pezzi.</translation>
    </message>
</context>
<context>
    <name>velto::SplitLimits</name>
    <message>
        <source>%1 would need %2 pieces; a split makes at most %3. Nothing was written. Choose a larger piece size.</source>
        <translation>%1 richiederebbe %2 parti; una divisione ne produce al massimo %3. Non è stato scritto nulla. Scegliere una dimensione delle parti più grande.</translation>
    </message>
    <message>
        <source>The piece names of %1 would be longer than the %2 bytes a file name may have here. Nothing was written. Rename the file to a shorter name.</source>
        <translation>I nomi delle parti di %1 supererebbero i %2 byte consentiti qui per un nome di file. Non è stato scritto nulla. Rinominare il file con un nome più breve.</translation>
    </message>
</context>
<context>
    <name>velto::SplitMarker</name>
    <message>
        <source>The split of %1 did not finish, so its pieces are not a whole set. Nothing was joined. Split the file again.</source>
        <translation>La divisione di %1 non è terminata, quindi le sue parti non formano un insieme completo. Non è stato unito nulla. Dividere di nuovo il file.</translation>
    </message>
</context>
<context>
    <name>velto::SplitOptionsFrame</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Recovery disks:</source>
        <translation>Dischi di recupero:</translation>
    </message>
    <message>
        <source>Extra Disks From Which Lost Or Damaged Disks Can Be Rebuilt</source>
        <translation>Dischi aggiuntivi da cui ricostruire i dischi persi o danneggiati</translation>
    </message>
    <message>
        <source>Pieces go to:</source>
        <translation>Pezzi in:</translation>
    </message>
    <message>
        <source>The Folder In Which The Splitted Files Folder Is Made</source>
        <translation>La cartella in cui viene creata la cartella Splitted Files</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Accanto al file</translation>
    </message>
    <message>
        <source>Browse For A Folder For The Pieces</source>
        <translation>Sfoglia per una cartella per i pezzi</translation>
    </message>
    <message>
        <source>Sizes that fit:</source>
        <translation>Misure adatte:</translation>
    </message>
    <message>
        <source>Writes A Size That Fits The Medium Into The Size Box</source>
        <translation>Scrive nella casella della misura una misura adatta al supporto</translation>
    </message>
    <message>
        <source>Choose a size</source>
        <translation>Scegliere una misura</translation>
    </message>
    <message>
        <source>Equal parts:</source>
        <translation>Parti uguali:</translation>
    </message>
    <message>
        <source>How Many Pieces Of One Size</source>
        <translation>Quanti pezzi della stessa misura</translation>
    </message>
    <message>
        <source>Writes The Size That Cuts The File Into That Many Pieces Into The Size Box</source>
        <translation>Scrive nella casella della misura quella che divide il file in altrettanti pezzi</translation>
    </message>
    <message>
        <source>Checks The Pieces Of The Named Set And Offers To Repair Them</source>
        <translation>Controlla i pezzi dell&apos;insieme indicato e propone di ripararli</translation>
    </message>
    <message>
        <source>Recovery disks</source>
        <translation>Dischi di recupero</translation>
    </message>
    <message>
        <source>Pieces go to</source>
        <translation>Pezzi in</translation>
    </message>
    <message>
        <source>Choose folder for the pieces</source>
        <translation>Scegli la cartella per i pezzi</translation>
    </message>
    <message>
        <source>Sizes that fit</source>
        <translation>Misure adatte</translation>
    </message>
    <message>
        <source>Equal parts</source>
        <translation>Parti uguali</translation>
    </message>
    <message>
        <source>Set size for equal parts</source>
        <translation>Imposta la misura per parti uguali</translation>
    </message>
    <message>
        <source>Check the pieces</source>
        <translation>Controlla i pezzi</translation>
    </message>
    <message>
        <source>Folder For The Pieces</source>
        <translation>Cartella per i pezzi</translation>
    </message>
</context>
<context>
    <name>velto::SystemReason</name>
    <message>
        <source>File is read-only</source>
        <translation>Il file è di sola lettura</translation>
    </message>
    <message>
        <source>Not an ordinary file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Errore sconosciuto %1</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>Il file è in uso da parte di un altro programma</translation>
    </message>
</context>
<context>
    <name>velto::VerifyPieces</name>
    <message>
        <source>%1: its checksum could not be computed.</source>
        <translation>%1: non è stato possibile calcolarne il codice di controllo.</translation>
    </message>
</context>
<context>
    <name>velto::VerifyReport</name>
    <message>
        <source>1 of 1 disk is not OK</source>
        <translation>1 disco su 1 non è integro</translation>
    </message>
    <message>
        <source>1 of %1 disks is not OK</source>
        <translation>1 disco su %1 non è integro</translation>
    </message>
    <message>
        <source>%1 of %2 disks are not OK</source>
        <translation>%1 dischi su %2 non sono integri</translation>
    </message>
    <message>
        <source>cannot check: there is no checksum list %1</source>
        <translation>impossibile controllare: non c’è l’elenco dei codici di controllo %1</translation>
    </message>
    <message>
        <source>cannot check: the checksum list %1 cannot be read</source>
        <translation>impossibile controllare: l’elenco dei codici di controllo %1 non è leggibile</translation>
    </message>
    <message>
        <source>no disks to check</source>
        <translation>nessun disco da controllare</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Il controllo è stato annullato.</translation>
    </message>
    <message>
        <source>the disks together differ from the file that was split</source>
        <translation>i dischi insieme differiscono dal file diviso</translation>
    </message>
</context>
<context>
    <name>velto::frmMain</name>
    <message>
        <source>Split Module</source>
        <translation>Divisione file</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Filename For Splitting And Joining</source>
        <translation>Il file da dividere o da ricomporre</translation>
    </message>
    <message>
        <source>Browse For File To Locate</source>
        <translation>Cerca il file</translation>
    </message>
    <message>
        <source>Split Size:</source>
        <translation>Misura:</translation>
    </message>
    <message>
        <source>The Amount Bytes For Each Splitted File</source>
        <translation>La dimensione di ogni parte, in byte</translation>
    </message>
    <message>
        <source>Let You To Use A Built-In Calcuator, For User Easy Interface</source>
        <translation>Apre la calcolatrice integrata</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Split The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Divide il file indicato. Leggere il file LEGGIMI prima di usare questa opzione.</translation>
    </message>
    <message>
        <source>Joins The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Ricompone il file indicato. Leggere il file LEGGIMI prima di usare questa opzione.</translation>
    </message>
    <message>
        <source>About The Programmers And Technical Informations</source>
        <translation>Informazioni sugli autori e dati tecnici</translation>
    </message>
    <message>
        <source>Close This Program</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Split Size</source>
        <translation>Dimensione delle parti</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Open File For Splitting And Joinning</source>
        <translation>Apri un file da dividere o ricomporre</translation>
    </message>
    <message>
        <source>It must have to be integer.</source>
        <translation>Deve essere un numero intero.</translation>
    </message>
    <message>
        <source>Free some space, or split again and let the earlier pieces be deleted first.</source>
        <translation>Liberare spazio, oppure dividere di nuovo lasciando eliminare prima le parti precedenti.</translation>
    </message>
    <message>
        <source>Shows Or Hides The Options Of The Split</source>
        <translation>Mostra o nasconde le opzioni della divisione</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opzioni &gt;&gt;</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>The split size must be a whole number of bytes, from %1 to %2.</source>
        <translation>La misura dei pezzi deve essere un numero intero di byte, da %1 a %2.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces under Options &gt;&gt;, then split again.</source>
        <translation>Scegliere un&apos;altra cartella per i pezzi in Opzioni &gt;&gt;, poi dividere di nuovo.</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Ripara</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Apri cartella</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Options</source>
        <translation>&lt;&lt; &amp;Opzioni</translation>
    </message>
    <message>
        <source>Name the file in the name box first: its length sets the size of the parts.</source>
        <translation>Indicare prima il file nella casella del nome: la sua lunghezza stabilisce la misura delle parti.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size.</source>
        <translation>%1 (%2 byte) non si può dividere in %3 pezzi uguali.</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Nascondi opzioni</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Mostra opzioni</translation>
    </message>
</context>
</TS>
