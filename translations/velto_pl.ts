<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>velto::AboutText</name>
    <message>
        <source>Velto File Splitter r1.0 beta release</source>
        <translation>Velto File Splitter r1.0, wersja beta</translation>
    </message>
    <message>
        <source>Copyright (C) 2001 The Velto Team. All rights reserved.</source>
        <translation>Copyright (C) 2001 The Velto Team. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Programming: the Velto core developer
Design and splitting module: the Velto engine team
Calculator module: based on the Velto tools team&apos;s calculator sample
Button control: the Velto interface team
Ideas: the Velto product lead and the Velto support lead
Crew: the Velto testers, the Velto translators and
the Velto documentation writer</source>
        <translation>Programowanie: główny programista Velto
Projekt i moduł dzielenia: zespół silnika Velto
Moduł kalkulatora: na podstawie przykładowego kalkulatora zespołu narzędzi Velto
Kontrolka przycisku: zespół interfejsu Velto
Pomysły: kierownik produktu i kierownik wsparcia Velto
Ekipa: testerzy, tłumacze i
autor dokumentacji Velto</translation>
    </message>
    <message>
        <source>Dedicated to everyone who ever carried a file home on floppy disks.</source>
        <translation>Dla wszystkich, którzy kiedyś nieśli plik do domu na dyskietkach.</translation>
    </message>
    <message>
        <source>For technical supports &amp; bugs report
please mail to:</source>
        <translation>W sprawie pomocy technicznej i zgłoszeń błędów
prosimy pisać na adres:</translation>
    </message>
    <message>
        <source>NOTE: If you like this program, please send a
mail to me, and please, try to distribute this
program anywhere (CD-ROM, Web-Site, etc.), but
please keep the file original for redistribution.</source>
        <translation>UWAGA: Jeśli podoba Ci się ten program, napisz
do mnie i postaraj się rozpowszechniać go
wszędzie (CD-ROM, strony WWW itp.), ale
przekazuj dalej plik w oryginalnej postaci.</translation>
    </message>
    <message>
        <source>functioned program with module support for fastest
splitting. So, please distribute freely...</source>
        <translation>funkcjonalny program z obsługą modułów do najszybszego
dzielenia. Rozpowszechniaj go więc swobodnie…</translation>
    </message>
</context>
<context>
    <name>velto::Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dwa</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trzy</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cztery</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Pięć</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sześć</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siedem</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osiem</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Dziewięć</translation>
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
        <translation>Razy</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Podzielić przez</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>velto::CalculatorEngine</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Nie można dzielić przez zero</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>Wynik jest za duży</translation>
    </message>
</context>
<context>
    <name>velto::CliObserver</name>
    <message>
        <source>recovery</source>
        <translation>odzyskiwanie</translation>
    </message>
</context>
<context>
    <name>velto::CommandLine</name>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>opcja „%1” wymaga argumentu</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>brak polecenia</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>nadmiarowy argument „%1”</translation>
    </message>
    <message>
        <source>%1: the piece size is only for split</source>
        <translation>%1: rozmiar części dotyczy tylko split</translation>
    </message>
    <message>
        <source>%1: recovery volumes are only for split</source>
        <translation>%1: woluminy odzyskiwania dotyczą tylko split</translation>
    </message>
    <message>
        <source>invalid recovery count &apos;%1&apos;: give 0 to %2</source>
        <translation>nieprawidłowa liczba woluminów odzyskiwania „%1”: podaj od 0 do %2</translation>
    </message>
    <message>
        <source>%1: %2 is only for split</source>
        <translation>%1: %2 dotyczy tylko split</translation>
    </message>
    <message>
        <source>invalid piece size &apos;%1&apos;: give 1 to %2 bytes, a number with K, M or G, &apos;floppy&apos;, &apos;cd&apos; or a preset (see --help)</source>
        <translation>nieprawidłowy rozmiar części „%1”: podaj od 1 do %2 bajtów, liczbę z K, M lub G, „floppy”, „cd” lub gotowy rozmiar (zob. --help)</translation>
    </message>
    <message>
        <source>give either --size or --parts, not both</source>
        <translation>podaj --size albo --parts, nie oba</translation>
    </message>
    <message>
        <source>invalid number of parts &apos;%1&apos;: give 1 to %2</source>
        <translation>nieprawidłowa liczba części „%1”: podaj od 1 do %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>PLACEHOLDER</source>
        <translation>ZNACZNIK</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: brak argumentu %2</translation>
    </message>
</context>
<context>
    <name>velto::DesktopSession</name>
    <message>
        <source>Split failed: %1</source>
        <translation>Dzielenie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Split finished: %1</source>
        <translation>Dzielenie zakończone: %1</translation>
    </message>
    <message>
        <source>Join failed: %1</source>
        <translation>Scalanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Join finished: %1</source>
        <translation>Scalanie zakończone: %1</translation>
    </message>
    <message>
        <source>Verify failed: %1</source>
        <translation>Sprawdzanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Verify finished: %1</source>
        <translation>Sprawdzanie zakończone: %1</translation>
    </message>
    <message>
        <source>Joining %1</source>
        <translation>Scalanie %1</translation>
    </message>
    <message>
        <source>Splitting %1</source>
        <translation>Dzielenie %1</translation>
    </message>
    <message>
        <source>Pieces in: %1</source>
        <translation>Części w: %1</translation>
    </message>
</context>
<context>
    <name>velto::EarlierSetQuestion</name>
    <message>
        <source>&amp;Delete and Split</source>
        <translation>&amp;Usuń i podziel</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Zachowaj</translation>
    </message>
</context>
<context>
    <name>velto::FailureText</name>
    <message>
        <source>Free some space and split again.</source>
        <translation>Zwolnij miejsce i podziel ponownie.</translation>
    </message>
    <message>
        <source>Free some space and join again.</source>
        <translation>Zwolnij miejsce i scal ponownie.</translation>
    </message>
    <message>
        <source>Choose a smaller piece size.</source>
        <translation>Wybierz mniejszy rozmiar części.</translation>
    </message>
    <message>
        <source>Copy the file to a disk you can write to and split it there.</source>
        <translation>Skopiuj plik na dysk z prawem zapisu i podziel go tam.</translation>
    </message>
    <message>
        <source>Copy the pieces to a disk you can write to and join them there.</source>
        <translation>Skopiuj części na dysk z prawem zapisu i scal je tam.</translation>
    </message>
    <message>
        <source>Give the file a shorter name and split again.</source>
        <translation>Nadaj plikowi krótszą nazwę i podziel ponownie.</translation>
    </message>
    <message>
        <source>Close the program that uses it and try again.</source>
        <translation>Zamknij program, który go używa, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Close some programs and try again.</source>
        <translation>Zamknij kilka programów i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There is not enough memory for the copy. Close some programs and try again.</source>
        <translation>Za mało pamięci do kopiowania. Zamknij kilka programów i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 to folder, a nie plik.</translation>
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
        <translation>Otwórz</translation>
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
        <translation>Użycie: velto-splitter
  lub:  velto-splitter PLIK
  lub:  velto-splitter split PLIK [--size ROZMIAR | --parts N] [--recovery N]
                                [--output DIR] [--replace]
  lub:  velto-splitter join ZNACZNIK
  lub:  velto-splitter verify ZNACZNIK
  lub:  velto-splitter repair ZNACZNIK
Dzieli plik na ponumerowane części, po jednej na dysk, i scala je z powrotem.
Bez argumentów otwiera się okno; z jednym istniejącym PLIKIEM okno otwiera się
z tym PLIKIEM w polu nazwy. Okno wymaga ekranu.

  split PLIK          zapisuje części PLIKU w folderze &apos;BAZA Splitted Files&apos;
                      obok niego (BAZA to nazwa PLIKU bez rozszerzenia), wraz
                      z pustym znacznikiem o nazwie PLIKU, częściami
                      &apos;NAZWA Disk 1&apos;, &apos;NAZWA Disk 2&apos;, ... i listą sum
                      kontrolnych NAZWA.sha256 (w postaci, w jakiej wypisuje
                      ją &apos;sha256sum&apos;); z --recovery N także dane odzyskiwania
                      PAR2 NAZWA.par2 i N woluminów NAZWA.vol*.par2, również
                      umieszczone na liście.
                      Ponowny podział tego samego pliku zapisuje nowe części
                      obok wcześniejszych i umieszcza je na miejscu dopiero
                      wtedy, gdy są kompletne; przerwany podział pozostawia
                      więc wcześniejsze części bez zmian
  join ZNACZNIK       odtwarza plik w miejscu znacznika z części leżących
                      obok; części zostają zachowane. Z listą sum kontrolnych
                      scalane są tylko wymienione na niej części, a plik jest
                      zastępowany tylko wtedy, gdy każda z nich się zgadza;
                      brakujące lub uszkodzone dyski są odtwarzane z danych
                      odzyskiwania, jeśli wystarczą. ZNACZNIKIEM może być też
                      jedna z części lub ich folder; brakujący znacznik jest
                      tworzony
  verify ZNACZNIK     sprawdza części z listą NAZWA.sha256 obok znacznika, bez
                      scalania; jeden wiersz na dysk, z nazwą zapisaną tak,
                      jak zapisuje ją &apos;sha256sum&apos;; przy danych odzyskiwania
                      ostatni wiersz na standardowym wyjściu błędów mówi, ile
                      dysków można z nich odtworzyć
  repair ZNACZNIK     tworzy na nowo brakujące części z danych odzyskiwania,
                      jako nowe pliki; uszkodzona część jest najpierw
                      odkładana jako &apos;NAZWA Disk N.damaged&apos;, a potem tworzona
                      na nowo na swoim miejscu

  -s, --size=ROZMIAR  rozmiar części w bajtach, od 1 do %3 (domyślnie
                      %1); przyrostek K, M lub G oznacza 1024, 1024^2 lub
                      1024^3 bajtów; &apos;floppy&apos; to %1, a &apos;cd&apos; to 734003200;
                      -s700K to to samo co --size 700K
                      Rozmiary pasujące do nośników: &apos;floppy144&apos;, &apos;zip&apos;,
                      &apos;cd650&apos;, &apos;cd700&apos;, &apos;dvd&apos;, &apos;fat32&apos; (4294967295,
                      największy plik na FAT32) i &apos;mail&apos; (18000000)
      --parts=N       dzieli PLIK na N równych części (od 1 do %2)
  -o, --output=KATALOG tworzy katalog &apos;BASE Splitted Files&apos; w KATALOGU
                      zamiast obok PLIKU
  -r, --recovery=N    zapisuje N woluminów odzyskiwania, od 0 do 255
                      (domyślnie 0), każdy wielkości części: można wtedy
                      odtworzyć dowolne N utraconych lub uszkodzonych dysków,
                      poleceniem join lub &apos;par2 repair&apos;
      --replace       gdy na dysku nie zmieszczą się nowe części obok
                      wcześniejszych, najpierw usuwa wcześniejsze (bez tej
                      opcji taki podział zostaje odrzucony i niczego nie
                      zapisuje)
  -h, --help          wyświetla tę pomoc i kończy działanie
  -V, --version       wyświetla wersję i kończy działanie

Ograniczenia: podział daje najwyżej %2 części. Nazwa każdej części, czyli
nazwa PLIKU, po niej &apos; Disk&apos; i numer części, musi mieścić się w limicie
długości nazw systemu plików: 255 bajtów w popularnych systemach plików Linux.

Komunikaty trafiają na standardowe wyjście błędów; w terminalu pokazuje się
tam także wiersz postępu. Ctrl+C, SIGTERM lub SIGHUP przerywa dzielenie lub
scalanie i usuwa to, co zostało zapisane; program kończy się potem tym
sygnałem.

Kod wyjścia:
  0  sukces: zadanie wykonano lub każdy dysk przeszedł sprawdzenie
  1  zadanie nie powiodło się lub zostało odrzucone (komunikat mówi
     dlaczego), albo dysk nie przeszedł sprawdzenia
  2  błąd użycia: wiersz poleceń był błędny lub okno zażądano bez ekranu
  130, 143, 129  zatrzymano przez Ctrl+C, SIGTERM lub SIGHUP, po sprzątnięciu
</translation>
    </message>
</context>
<context>
    <name>velto::InterruptGuard</name>
    <message>
        <source>Cancelling…</source>
        <translation>Anulowanie…</translation>
    </message>
</context>
<context>
    <name>velto::JobCommands</name>
    <message>
        <source>Free some space, or split again with --replace to delete the earlier pieces first.</source>
        <translation>Zwolnij miejsce albo podziel ponownie z --replace, aby najpierw usunąć wcześniejsze części.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size. Nothing was written.</source>
        <translation>%1 (%2 bajtów) nie da się podzielić na %3 części równej wielkości. Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces with --output DIR.</source>
        <translation>Wybierz inny folder na części za pomocą --output FOLDER.</translation>
    </message>
</context>
<context>
    <name>velto::JoinChecks</name>
    <message>
        <source>Disk %1 of %2 is missing. Nothing was joined.</source>
        <translation>Brak dysku %1 z %2. Nic nie scalono.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 has the wrong size. Nothing was joined.</source>
        <translation>Dysk %1 z %2 ma nieprawidłowy rozmiar. Nic nie scalono.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged: its contents differ from when the file was split. Nothing was joined.</source>
        <translation>Dysk %1 z %2 jest uszkodzony: jego zawartość różni się od tej z chwili podziału. Nic nie scalono.</translation>
    </message>
    <message>
        <source>The joined file differs from the file that was split. Nothing was joined.</source>
        <translation>Scalony plik różni się od podzielonego. Nic nie scalono.</translation>
    </message>
    <message>
        <source>The checksum list %1 cannot be read. Nothing was joined. Delete it to join the pieces without checking them.</source>
        <translation>Nie można odczytać listy sum kontrolnych %1. Nic nie scalono. Usuń ją, aby scalić części bez sprawdzania.</translation>
    </message>
</context>
<context>
    <name>velto::JoinFile</name>
    <message>
        <source>The file could not be located or, </source>
        <translation>Nie znaleziono pliku lub </translation>
    </message>
    <message>
        <source>You did not choose a file</source>
        <translation>nie wybrano pliku</translation>
    </message>
    <message>
        <source>The Files have been successfully joined.</source>
        <translation>Części zostały scalone.</translation>
    </message>
    <message>
        <source>The join was cancelled; nothing was kept.</source>
        <translation>Scalanie anulowano; nic nie zostało zachowane.</translation>
    </message>
    <message>
        <source>Disk %1 could not be rebuilt whole from the recovery data.</source>
        <translation>Nie udało się w całości odtworzyć dysku %1 z danych odzyskiwania.</translation>
    </message>
    <message>
        <source>A join takes at most %1 pieces.</source>
        <translation>Scalanie obejmuje najwyżej %1 części.</translation>
    </message>
    <message>
        <source>The pieces of %1 are in %2; choose %2/%1 to join them.</source>
        <translation>Części pliku %1 są w %2; wybierz %2/%1, aby je scalić.</translation>
    </message>
</context>
<context>
    <name>velto::JoinPass</name>
    <message>
        <source>%1 shrank while it was joined.</source>
        <translation>Plik %1 zmniejszył się podczas scalania.</translation>
    </message>
</context>
<context>
    <name>velto::JoinRebuild</name>
    <message>
        <source>Disk %1 of %2 was missing and has been rebuilt from the recovery data.</source>
        <translation>Brakowało dysku %1 z %2; odtworzono go z danych odzyskiwania.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged and has been rebuilt from the recovery data.</source>
        <translation>Dysk %1 z %2 był uszkodzony; odtworzono go z danych odzyskiwania.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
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
        <translation>Brak dysku %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged</source>
        <translation>Dysk %1 z %2 jest uszkodzony</translation>
    </message>
    <message>
        <source>%1 of %2 are missing</source>
        <translation>Brak dysków %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2 are damaged</source>
        <translation>Dyski %1 z %2 są uszkodzone</translation>
    </message>
    <message>
        <source>%1 of %2 are missing or damaged</source>
        <translation>Dyski %1 z %2 zaginęły lub są uszkodzone</translation>
    </message>
    <message>
        <source>Nothing was joined.</source>
        <translation>Nic nie scalono.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disk.</source>
        <translation>; dane odzyskiwania pozwalają odtworzyć %1 dysk.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disks.</source>
        <translation>; dane odzyskiwania pozwalają odtworzyć dysków: %1.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was missing; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Brakowało dysku %1 z %2; to, co odtworzono z danych odzyskiwania, różni się od jego zawartości z chwili podziału. Nic nie scalono.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Dysk %1 z %2 był uszkodzony; to, co odtworzono z danych odzyskiwania, różni się od jego zawartości z chwili podziału. Nic nie scalono.</translation>
    </message>
</context>
<context>
    <name>velto::JoinTarget</name>
    <message>
        <source>%1 holds no pieces to join.</source>
        <translation>%1 nie zawiera części do scalenia.</translation>
    </message>
    <message>
        <source>%1 holds the pieces of more than one file: %2. Choose a piece of the one to join.</source>
        <translation>%1 zawiera części więcej niż jednego pliku: %2. Wybierz część tego, który chcesz scalić.</translation>
    </message>
</context>
<context>
    <name>velto::LaterPieces</name>
    <message>
        <source>Disk %1 is missing, but later disks are there. Nothing was joined.</source>
        <translation>Brak dysku %1, choć są dalsze dyski. Nic nie scalono.</translation>
    </message>
</context>
<context>
    <name>velto::Launch</name>
    <message>
        <source>cannot open a window: no display. Use split, join or verify from a shell; see --help.</source>
        <translation>nie można otworzyć okna: brak ekranu. Użyj split, join lub verify w powłoce; zobacz --help.</translation>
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
        <translation>BRAK</translation>
    </message>
    <message>
        <source>WRONG SIZE</source>
        <translation>ZŁY ROZMIAR</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>USZKODZONY</translation>
    </message>
    <message>
        <source>UNREADABLE</source>
        <translation>NIECZYTELNY</translation>
    </message>
    <message>
        <source>UNCHECKED</source>
        <translation>NIESPRAWDZONY</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Anulowanie…</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWording</name>
    <message>
        <source>Splitting</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Joining</source>
        <translation>Scalanie</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> B</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> B</translation>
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
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> z %1</translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/s</translation>
    </message>
    <message>
        <source> left</source>
        <translation> do końca</translation>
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
        <translation>Ścieżka wybranego pliku jest za długa.</translation>
    </message>
</context>
<context>
    <name>velto::QuitQuestion</name>
    <message>
        <source>A split is running. Stop it and quit?</source>
        <translation>Trwa dzielenie. Przerwać je i zakończyć?</translation>
    </message>
    <message>
        <source>A join is running. Stop it and quit?</source>
        <translation>Trwa scalanie. Przerwać je i zakończyć?</translation>
    </message>
    <message>
        <source>A verify is running. Stop it and quit?</source>
        <translation>Trwa sprawdzanie. Przerwać je i zakończyć?</translation>
    </message>
    <message>
        <source>&amp;Stop and Quit</source>
        <translation>&amp;Przerwij i zakończ</translation>
    </message>
    <message>
        <source>&amp;Keep Working</source>
        <translation>&amp;Kontynuuj</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryError</name>
    <message>
        <source>The rebuilt bytes came out of order.</source>
        <translation>Odtworzone bajty nadeszły w złej kolejności.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Zatrzymano.</translation>
    </message>
    <message>
        <source>The rebuilt piece differs from its line in the checksum list; the recovery data is of another split or damaged.</source>
        <translation>Odtworzona część różni się od swojego wiersza na liście sum kontrolnych; dane odzyskiwania pochodzą z innego podziału lub są uszkodzone.</translation>
    </message>
    <message>
        <source>The piece changed while it was read.</source>
        <translation>Część zmieniła się podczas odczytu.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
    <message>
        <source>The piece is shorter than when it was written.</source>
        <translation>Część jest krótsza niż w chwili zapisu.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the recovery data.</source>
        <translation>Za mało pamięci, aby odczytać dane odzyskiwania.</translation>
    </message>
    <message>
        <source>No sound description of the recovery set was found.</source>
        <translation>Nie znaleziono poprawnego opisu zestawu odzyskiwania.</translation>
    </message>
    <message>
        <source>The recovery set describes no files.</source>
        <translation>Zestaw odzyskiwania nie opisuje żadnych plików.</translation>
    </message>
    <message>
        <source>The recovery set lists a file twice.</source>
        <translation>Zestaw odzyskiwania wymienia plik dwukrotnie.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description lacks a file.</source>
        <translation>W opisie zestawu odzyskiwania brakuje pliku.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s slice size is larger than any of its files.</source>
        <translation>Rozmiar bloku zestawu odzyskiwania jest większy niż każdy z jego plików.</translation>
    </message>
    <message>
        <source>The recovery set names a file outside its folder.</source>
        <translation>Zestaw odzyskiwania wskazuje plik spoza swojego folderu.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description of %1 is not sound.</source>
        <translation>Opis pliku %1 w zestawie odzyskiwania jest niepoprawny.</translation>
    </message>
    <message>
        <source>The recovery set describes %1 as longer than any file can be.</source>
        <translation>Zestaw odzyskiwania opisuje plik %1 jako dłuższy, niż może być jakikolwiek plik.</translation>
    </message>
    <message>
        <source>The recovery set has too many slices.</source>
        <translation>Zestaw odzyskiwania ma za dużo bloków.</translation>
    </message>
    <message>
        <source>The recovery set names a file twice.</source>
        <translation>Zestaw odzyskiwania wskazuje plik dwukrotnie.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s checksums of %1 do not match its length.</source>
        <translation>Sumy kontrolne pliku %1 w zestawie odzyskiwania nie zgadzają się z jego długością.</translation>
    </message>
    <message>
        <source>The recovery data describes %1 as %2 bytes, longer than any piece beside it.</source>
        <translation>Dane odzyskiwania opisują plik %1 jako mający %2 bajtów, więcej niż którakolwiek część obok.</translation>
    </message>
    <message>
        <source>The recovery data has no checksums to check the rebuilt bytes against.</source>
        <translation>Dane odzyskiwania nie zawierają sum kontrolnych, z którymi można porównać odtworzone bajty.</translation>
    </message>
    <message>
        <source>The rebuilt bytes differ from the recovery data&apos;s own checksums; the recovery data is damaged or of another file.</source>
        <translation>Odtworzone bajty różnią się od sum kontrolnych zapisanych w danych odzyskiwania; dane odzyskiwania są uszkodzone lub należą do innego pliku.</translation>
    </message>
    <message>
        <source>The assessment is not of this recovery set.</source>
        <translation>Ocena nie dotyczy tego zestawu odzyskiwania.</translation>
    </message>
    <message>
        <source>There is not enough memory to rebuild the lost pieces.</source>
        <translation>Za mało pamięci, aby odtworzyć utracone części.</translation>
    </message>
    <message>
        <source>%1 slice is lost; the recovery data can rebuild %2.</source>
        <translation>Utracono bloków: %1; dane odzyskiwania pozwalają odtworzyć %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; the recovery data can rebuild %2.</source>
        <translation>Utracono bloków: %1; dane odzyskiwania pozwalają odtworzyć %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; more than %2 are not rebuilt.</source>
        <translation>Utracono bloków: %1; nie odtwarza się więcej niż %2.</translation>
    </message>
    <message>
        <source>The recovery slices present cannot rebuild these slices.</source>
        <translation>Obecne bloki odzyskiwania nie pozwalają odtworzyć tych bloków.</translation>
    </message>
    <message>
        <source>The file changed while the lost slices were rebuilt.</source>
        <translation>Plik zmienił się podczas odtwarzania utraconych bloków.</translation>
    </message>
    <message>
        <source>The file changed while it was rebuilt.</source>
        <translation>Plik zmienił się podczas odtwarzania.</translation>
    </message>
    <message>
        <source>The piece&apos;s first bytes changed after they were read.</source>
        <translation>Pierwsze bajty części zmieniły się po odczytaniu.</translation>
    </message>
    <message>
        <source>The piece is empty.</source>
        <translation>Część jest pusta.</translation>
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
        <translation>dane odzyskiwania pozwalają odtworzyć dysków: %1</translation>
    </message>
    <message>
        <source>the recovery data can rebuild %1 disks</source>
        <translation>dane odzyskiwania pozwalają odtworzyć dysków: %1</translation>
    </message>
    <message>
        <source>: enough for the %1 disk not OK</source>
        <translation>: wystarczy dla nieprawidłowych dysków: %1</translation>
    </message>
    <message>
        <source>: enough for the %1 disks not OK</source>
        <translation>: wystarczy dla nieprawidłowych dysków: %1</translation>
    </message>
    <message>
        <source>: too few for the %1 disk not OK</source>
        <translation>: za mało dla nieprawidłowych dysków: %1</translation>
    </message>
    <message>
        <source>: too few for the %1 disks not OK</source>
        <translation>: za mało dla nieprawidłowych dysków: %1</translation>
    </message>
    <message>
        <source>the recovery data cannot be used: </source>
        <translation>danych odzyskiwania nie można użyć: </translation>
    </message>
</context>
<context>
    <name>velto::RepairPieces</name>
    <message>
        <source>Nothing was rebuilt.</source>
        <translation>Niczego nie odtworzono.</translation>
    </message>
    <message>
        <source>The damaged Disk %1 was kept as %2.</source>
        <translation>Uszkodzony dysk %1 zachowano jako %2.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 cannot be read (%3); remove it and repair again to have it rebuilt.</source>
        <translation>Nie można odczytać dysku %1 z %2 (%3); usuń go i napraw ponownie, aby go odtworzyć.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged; remove it and repair again to have it rebuilt.</source>
        <translation>Dysk %1 z %2 jest uszkodzony; usuń go i napraw ponownie, aby go odtworzyć.</translation>
    </message>
    <message>
        <source>There is no recovery data %1 beside the pieces, or it cannot be read. Nothing was rebuilt.</source>
        <translation>Obok części nie ma danych odzyskiwania %1 lub nie da się ich odczytać. Niczego nie odtworzono.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 is not of the pieces of %1. Nothing was rebuilt.</source>
        <translation>Dane odzyskiwania %1.par2 nie należą do części pliku %1. Niczego nie odtworzono.</translation>
    </message>
    <message>
        <source>Every disk is sound; nothing was rebuilt.</source>
        <translation>Wszystkie dyski są sprawne; niczego nie odtworzono.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 describes %2 disks; the checksum list lists %3. Nothing was rebuilt.</source>
        <translation>Liczba dysków w danych odzyskiwania %1.par2 to %2, a na liście sum kontrolnych — %3. Niczego nie odtworzono.</translation>
    </message>
    <message>
        <source>The repair was cancelled; nothing was rebuilt.</source>
        <translation>Naprawę anulowano; niczego nie odtworzono.</translation>
    </message>
</context>
<context>
    <name>velto::RunCommandLine</name>
    <message>
        <source>write error on standard output</source>
        <translation>błąd zapisu na standardowe wyjście</translation>
    </message>
    <message>
        <source>Try &apos;velto-splitter --help&apos; for more information.</source>
        <translation>Więcej informacji: „velto-splitter --help”.</translation>
    </message>
</context>
<context>
    <name>velto::SetCheck</name>
    <message>
        <source>Disk %1: %2</source>
        <translation>Dysk %1: %2</translation>
    </message>
    <message>
        <source>The 1 disk is OK.</source>
        <translation>Dysk jest w porządku.</translation>
    </message>
    <message>
        <source>All %1 disks are OK.</source>
        <translation>Wszystkie dyski (%1) są w porządku.</translation>
    </message>
</context>
<context>
    <name>velto::SizePresets</name>
    <message>
        <source>Floppy disk, 1.44 MB</source>
        <translation>Dyskietka, 1,44 MB</translation>
    </message>
    <message>
        <source>Zip disk, 100 MB</source>
        <translation>Dysk Zip, 100 MB</translation>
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
        <translation>Pendrive FAT32, 4 GiB - 1 bajt</translation>
    </message>
    <message>
        <source>E-mail, 25 MB limit</source>
        <translation>E-mail, limit 25 MB</translation>
    </message>
</context>
<context>
    <name>velto::SourceWatch</name>
    <message>
        <source>%1 changed while it was being split. Nothing was kept.</source>
        <translation>Plik %1 zmienił się podczas dzielenia. Niczego nie zachowano.</translation>
    </message>
</context>
<context>
    <name>velto::SplitChecksums</name>
    <message>
        <source>The checksums of the pieces could not be computed.</source>
        <translation>Nie udało się obliczyć sum kontrolnych części.</translation>
    </message>
</context>
<context>
    <name>velto::SplitFile</name>
    <message>
        <source>Split Files Failed  or </source>
        <translation>Dzielenie nie powiodło się lub </translation>
    </message>
    <message>
        <source> You did not choose a file</source>
        <translation>nie wybrano pliku</translation>
    </message>
    <message>
        <source>The File have been successfully splitted.</source>
        <translation>Plik został podzielony.</translation>
    </message>
    <message>
        <source>The split was cancelled; nothing was kept.</source>
        <translation>Dzielenie anulowano; nic nie zostało zachowane.</translation>
    </message>
    <message>
        <source>The file you specfied is less than the size you specifed, aborting.</source>
        <translation>Wskazany plik jest mniejszy niż podany rozmiar części; przerwano.</translation>
    </message>
    <message>
        <source>The piece size must be at least 1 byte.</source>
        <translation>Rozmiar części musi wynosić co najmniej 1 bajt.</translation>
    </message>
    <message>
        <source>A file can be cut into at most %1 pieces. Choose a larger piece size.</source>
        <translation>Plik można podzielić najwyżej na %1 części. Wybierz większy rozmiar części.</translation>
    </message>
    <message>
        <source> Delete the earlier pieces first?</source>
        <translation> Najpierw usunąć wcześniejsze części?</translation>
    </message>
    <message>
        <source>%1 names a file whose name holds a backslash, which cannot be split: rename it first. Nothing was written.</source>
        <translation>%1 wskazuje plik, którego nazwa zawiera ukośnik wsteczny, więc nie można go podzielić: najpierw zmień jego nazwę. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source> does not hold the whole new set. Split again.</source>
        <translation> nie zawiera wszystkich nowych części. Podziel plik ponownie.</translation>
    </message>
    <message>
        <source> is a folder, not a file.</source>
        <translation> to folder, a nie plik.</translation>
    </message>
    <message>
        <source>The new pieces are put in place by the next split, join or verify of the file.</source>
        <translation>Nowe części zostaną umieszczone na miejscu przy następnym dzieleniu, łączeniu lub sprawdzaniu pliku.</translation>
    </message>
    <message>
        <source>There is not enough room for the new pieces of %1 beside the earlier ones, which stay until the new ones are whole: %2 is needed and %3 is free.</source>
        <translation>Brak miejsca na nowe części pliku %1 obok wcześniejszych, które pozostają, dopóki nowe nie są kompletne: potrzeba %2, wolne: %3.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The earlier pieces of %1 were deleted to make room.</source>
        <translation>Wcześniejsze części pliku %1 usunięto, aby zwolnić miejsce.</translation>
    </message>
    <message>
        <source> is a file, not a folder.</source>
        <translation> to plik, a nie folder.</translation>
    </message>
    <message>
        <source> records a swap of pieces that cannot be read, so the pieces may be of two splits. Nothing was changed. Split the file again.</source>
        <translation> zapisuje wymianę części, której nie da się odczytać, więc części mogą pochodzić z dwóch podziałów. Nic nie zostało zmienione. Podziel plik ponownie.</translation>
    </message>
    <message>
        <source>The pieces of %1 would be %2 bytes, but %3 is on a FAT disk, which holds files of at most %4 bytes. Nothing was written. Choose a piece size of at most %4 bytes, or another folder for the pieces.</source>
        <translation>Części pliku %1 miałyby %2 bajtów, ale %3 leży na dysku FAT, który mieści pliki co najwyżej %4-bajtowe. Niczego nie zapisano. Wybierz rozmiar części najwyżej %4 bajtów albo inny folder na części.</translation>
    </message>
    <message>
        <source>One piece of %1 would be %2, but only %3 is free in %4. Nothing was written. Choose a smaller piece size, or another folder for the pieces.</source>
        <translation>Jedna część pliku %1 miałaby %2, ale w %4 wolne jest tylko %3. Niczego nie zapisano. Wybierz mniejszy rozmiar części albo inny folder na części.</translation>
    </message>
</context>
<context>
    <name>velto::SplitLimits</name>
    <message>
        <source>%1 would need %2 pieces; a split makes at most %3. Nothing was written. Choose a larger piece size.</source>
        <translation>Plik %1 wymagałby %2 części; podział daje najwyżej %3. Niczego nie zapisano. Wybierz większy rozmiar części.</translation>
    </message>
    <message>
        <source>The piece names of %1 would be longer than the %2 bytes a file name may have here. Nothing was written. Rename the file to a shorter name.</source>
        <translation>Nazwy części pliku %1 byłyby dłuższe niż %2 bajtów, na które pozwala tu nazwa pliku. Niczego nie zapisano. Nadaj plikowi krótszą nazwę.</translation>
    </message>
</context>
<context>
    <name>velto::SplitMarker</name>
    <message>
        <source>The split of %1 did not finish, so its pieces are not a whole set. Nothing was joined. Split the file again.</source>
        <translation>Podział pliku %1 nie został dokończony, więc jego części nie tworzą pełnego zestawu. Nic nie scalono. Podziel plik ponownie.</translation>
    </message>
</context>
<context>
    <name>velto::SplitOptionsFrame</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Recovery disks:</source>
        <translation>Dyski zapasowe:</translation>
    </message>
    <message>
        <source>Extra Disks From Which Lost Or Damaged Disks Can Be Rebuilt</source>
        <translation>Dodatkowe dyski, z których można odtworzyć zgubione lub uszkodzone dyski</translation>
    </message>
    <message>
        <source>Pieces go to:</source>
        <translation>Części do:</translation>
    </message>
    <message>
        <source>The Folder In Which The Splitted Files Folder Is Made</source>
        <translation>Folder, w którym powstaje folder Splitted Files</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Obok pliku</translation>
    </message>
    <message>
        <source>Browse For A Folder For The Pieces</source>
        <translation>Wskaż folder na części</translation>
    </message>
    <message>
        <source>Sizes that fit:</source>
        <translation>Pasujące rozmiary:</translation>
    </message>
    <message>
        <source>Writes A Size That Fits The Medium Into The Size Box</source>
        <translation>Wpisuje do pola rozmiaru rozmiar pasujący do nośnika</translation>
    </message>
    <message>
        <source>Choose a size</source>
        <translation>Wybierz rozmiar</translation>
    </message>
    <message>
        <source>Equal parts:</source>
        <translation>Równe części:</translation>
    </message>
    <message>
        <source>How Many Pieces Of One Size</source>
        <translation>Ile części jednakowej wielkości</translation>
    </message>
    <message>
        <source>Writes The Size That Cuts The File Into That Many Pieces Into The Size Box</source>
        <translation>Wpisuje do pola rozmiaru rozmiar, który dzieli plik na tyle części</translation>
    </message>
    <message>
        <source>Checks The Pieces Of The Named Set And Offers To Repair Them</source>
        <translation>Sprawdza części wskazanego zestawu i proponuje ich naprawę</translation>
    </message>
    <message>
        <source>Recovery disks</source>
        <translation>Dyski zapasowe</translation>
    </message>
    <message>
        <source>Pieces go to</source>
        <translation>Części do</translation>
    </message>
    <message>
        <source>Choose folder for the pieces</source>
        <translation>Wybierz folder na części</translation>
    </message>
    <message>
        <source>Sizes that fit</source>
        <translation>Pasujące rozmiary</translation>
    </message>
    <message>
        <source>Equal parts</source>
        <translation>Równe części</translation>
    </message>
    <message>
        <source>Set size for equal parts</source>
        <translation>Ustaw rozmiar dla równych części</translation>
    </message>
    <message>
        <source>Check the pieces</source>
        <translation>Sprawdź części</translation>
    </message>
    <message>
        <source>Folder For The Pieces</source>
        <translation>Folder na części</translation>
    </message>
</context>
<context>
    <name>velto::SystemReason</name>
    <message>
        <source>File is read-only</source>
        <translation>Plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Not an ordinary file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Nieznany błąd %1</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>Plik jest używany przez inny program</translation>
    </message>
</context>
<context>
    <name>velto::VerifyPieces</name>
    <message>
        <source>%1: its checksum could not be computed.</source>
        <translation>%1: nie udało się obliczyć sumy kontrolnej.</translation>
    </message>
</context>
<context>
    <name>velto::VerifyReport</name>
    <message>
        <source>1 of 1 disk is not OK</source>
        <translation>Nieprawidłowe dyski: 1 z 1</translation>
    </message>
    <message>
        <source>1 of %1 disks is not OK</source>
        <translation>Nieprawidłowe dyski: 1 z %1</translation>
    </message>
    <message>
        <source>%1 of %2 disks are not OK</source>
        <translation>Nieprawidłowe dyski: %1 z %2</translation>
    </message>
    <message>
        <source>cannot check: there is no checksum list %1</source>
        <translation>nie można sprawdzić: brak listy sum kontrolnych %1</translation>
    </message>
    <message>
        <source>cannot check: the checksum list %1 cannot be read</source>
        <translation>nie można sprawdzić: nie da się odczytać listy sum kontrolnych %1</translation>
    </message>
    <message>
        <source>no disks to check</source>
        <translation>brak dysków do sprawdzenia</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Sprawdzanie anulowano.</translation>
    </message>
    <message>
        <source>the disks together differ from the file that was split</source>
        <translation>dyski razem różnią się od podzielonego pliku</translation>
    </message>
</context>
<context>
    <name>velto::frmMain</name>
    <message>
        <source>Split Module</source>
        <translation>Dzielenie plików</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Filename For Splitting And Joining</source>
        <translation>Plik do podzielenia lub scalenia</translation>
    </message>
    <message>
        <source>Browse For File To Locate</source>
        <translation>Wskaż plik</translation>
    </message>
    <message>
        <source>Split Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>The Amount Bytes For Each Splitted File</source>
        <translation>Rozmiar każdej części w bajtach</translation>
    </message>
    <message>
        <source>Let You To Use A Built-In Calcuator, For User Easy Interface</source>
        <translation>Otwiera wbudowany kalkulator</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtów</translation>
    </message>
    <message>
        <source>Split The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Dzieli wskazany plik. Przed użyciem przeczytaj plik CzytajTo.</translation>
    </message>
    <message>
        <source>Joins The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Scala wskazany plik. Przed użyciem przeczytaj plik CzytajTo.</translation>
    </message>
    <message>
        <source>About The Programmers And Technical Informations</source>
        <translation>O autorach i informacje techniczne</translation>
    </message>
    <message>
        <source>Close This Program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Split Size</source>
        <translation>Rozmiar części</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Open File For Splitting And Joinning</source>
        <translation>Otwórz plik do podzielenia lub scalenia</translation>
    </message>
    <message>
        <source>It must have to be integer.</source>
        <translation>Wymagana jest liczba całkowita.</translation>
    </message>
    <message>
        <source>Free some space, or split again and let the earlier pieces be deleted first.</source>
        <translation>Zwolnij miejsce albo podziel ponownie i pozwól najpierw usunąć wcześniejsze części.</translation>
    </message>
    <message>
        <source>Shows Or Hides The Options Of The Split</source>
        <translation>Pokazuje lub ukrywa opcje dzielenia</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opcje &gt;&gt;</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>The split size must be a whole number of bytes, from %1 to %2.</source>
        <translation>Rozmiar części musi być liczbą całkowitą bajtów, od %1 do %2.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces under Options &gt;&gt;, then split again.</source>
        <translation>Wybierz inny folder na części w Opcje &gt;&gt; i podziel ponownie.</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Napraw</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Otwórz folder</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Options</source>
        <translation>&lt;&lt; &amp;Opcje</translation>
    </message>
    <message>
        <source>Name the file in the name box first: its length sets the size of the parts.</source>
        <translation>Najpierw wpisz plik w polu nazwy: jego długość wyznacza rozmiar części.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size.</source>
        <translation>%1 (%2 bajtów) nie da się podzielić na %3 części równej wielkości.</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ukryj opcje</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Pokaż opcje</translation>
    </message>
</context>
</TS>
