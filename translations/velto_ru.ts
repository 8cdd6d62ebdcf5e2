<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>velto::AboutText</name>
    <message>
        <source>Velto File Splitter r1.0 beta release</source>
        <translation>Velto File Splitter r1.0, бета-версия</translation>
    </message>
    <message>
        <source>Copyright (C) 2001 The Velto Team. All rights reserved.</source>
        <translation>Copyright (C) 2001 The Velto Team. Все права защищены.</translation>
    </message>
    <message>
        <source>Programming: the Velto core developer
Design and splitting module: the Velto engine team
Calculator module: based on the Velto tools team&apos;s calculator sample
Button control: the Velto interface team
Ideas: the Velto product lead and the Velto support lead
Crew: the Velto testers, the Velto translators and
the Velto documentation writer</source>
        <translation>Программирование: ведущий разработчик Velto
Проект и модуль разделения: команда движка Velto
Модуль калькулятора: на основе примера калькулятора команды инструментов Velto
Элемент «кнопка»: команда интерфейса Velto
Идеи: руководитель продукта и руководитель поддержки Velto
Команда: тестировщики, переводчики и
автор документации Velto</translation>
    </message>
    <message>
        <source>Dedicated to everyone who ever carried a file home on floppy disks.</source>
        <translation>Посвящается всем, кто когда-либо приносил файл домой на дискетах.</translation>
    </message>
    <message>
        <source>For technical supports &amp; bugs report
please mail to:</source>
        <translation>По вопросам технической поддержки и об ошибках
пишите по адресу:</translation>
    </message>
    <message>
        <source>NOTE: If you like this program, please send a
mail to me, and please, try to distribute this
program anywhere (CD-ROM, Web-Site, etc.), but
please keep the file original for redistribution.</source>
        <translation>ПРИМЕЧАНИЕ: если программа вам понравилась, напишите
мне и, пожалуйста, распространяйте её
где угодно (CD-ROM, веб-сайты и т. п.), но
передавайте исходный файл без изменений.</translation>
    </message>
    <message>
        <source>functioned program with module support for fastest
splitting. So, please distribute freely...</source>
        <translation>функциональная программа с поддержкой модулей для быстрейшего
разделения. Так что распространяйте её свободно…</translation>
    </message>
</context>
<context>
    <name>velto::Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Индикатор</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Два</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Три</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четыре</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Пять</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шесть</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Семь</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Восемь</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Девять</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Удалить символ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>velto::CalculatorEngine</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Деление на ноль невозможно</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>Результат слишком велик</translation>
    </message>
</context>
<context>
    <name>velto::CliObserver</name>
    <message>
        <source>recovery</source>
        <translation>восстановление</translation>
    </message>
</context>
<context>
    <name>velto::CommandLine</name>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>параметру «%1» нужен аргумент</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>не указана команда</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>лишний операнд «%1»</translation>
    </message>
    <message>
        <source>%1: the piece size is only for split</source>
        <translation>%1: размер части указывается только для split</translation>
    </message>
    <message>
        <source>%1: recovery volumes are only for split</source>
        <translation>%1: тома восстановления указываются только для split</translation>
    </message>
    <message>
        <source>invalid recovery count &apos;%1&apos;: give 0 to %2</source>
        <translation>неверное число томов восстановления «%1»: укажите от 0 до %2</translation>
    </message>
    <message>
        <source>%1: %2 is only for split</source>
        <translation>%1: %2 допустим только для split</translation>
    </message>
    <message>
        <source>invalid piece size &apos;%1&apos;: give 1 to %2 bytes, a number with K, M or G, &apos;floppy&apos;, &apos;cd&apos; or a preset (see --help)</source>
        <translation>недопустимый размер части «%1»: укажите от 1 до %2 байт, число с K, M или G, «floppy», «cd» или готовый размер (см. --help)</translation>
    </message>
    <message>
        <source>give either --size or --parts, not both</source>
        <translation>укажите --size или --parts, но не оба</translation>
    </message>
    <message>
        <source>invalid number of parts &apos;%1&apos;: give 1 to %2</source>
        <translation>недопустимое число частей «%1»: укажите от 1 до %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>PLACEHOLDER</source>
        <translation>ЗАГЛУШКА</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: не указан аргумент %2</translation>
    </message>
</context>
<context>
    <name>velto::DesktopSession</name>
    <message>
        <source>Split failed: %1</source>
        <translation>Не удалось разделить: %1</translation>
    </message>
    <message>
        <source>Split finished: %1</source>
        <translation>Разделение завершено: %1</translation>
    </message>
    <message>
        <source>Join failed: %1</source>
        <translation>Не удалось объединить: %1</translation>
    </message>
    <message>
        <source>Join finished: %1</source>
        <translation>Объединение завершено: %1</translation>
    </message>
    <message>
        <source>Verify failed: %1</source>
        <translation>Проверка не удалась: %1</translation>
    </message>
    <message>
        <source>Verify finished: %1</source>
        <translation>Проверка завершена: %1</translation>
    </message>
    <message>
        <source>Joining %1</source>
        <translation>Объединение %1</translation>
    </message>
    <message>
        <source>Splitting %1</source>
        <translation>Разделение %1</translation>
    </message>
    <message>
        <source>Pieces in: %1</source>
        <translation>Части в папке: %1</translation>
    </message>
</context>
<context>
    <name>velto::EarlierSetQuestion</name>
    <message>
        <source>&amp;Delete and Split</source>
        <translation>&amp;Удалить и разделить</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Оставить</translation>
    </message>
</context>
<context>
    <name>velto::FailureText</name>
    <message>
        <source>Free some space and split again.</source>
        <translation>Освободите место и повторите разделение.</translation>
    </message>
    <message>
        <source>Free some space and join again.</source>
        <translation>Освободите место и повторите объединение.</translation>
    </message>
    <message>
        <source>Choose a smaller piece size.</source>
        <translation>Выберите меньший размер части.</translation>
    </message>
    <message>
        <source>Copy the file to a disk you can write to and split it there.</source>
        <translation>Скопируйте файл на диск, доступный для записи, и разделите его там.</translation>
    </message>
    <message>
        <source>Copy the pieces to a disk you can write to and join them there.</source>
        <translation>Скопируйте части на диск, доступный для записи, и объедините их там.</translation>
    </message>
    <message>
        <source>Give the file a shorter name and split again.</source>
        <translation>Дайте файлу более короткое имя и повторите разделение.</translation>
    </message>
    <message>
        <source>Close the program that uses it and try again.</source>
        <translation>Закройте программу, которая его использует, и повторите попытку.</translation>
    </message>
    <message>
        <source>Close some programs and try again.</source>
        <translation>Закройте несколько программ и повторите попытку.</translation>
    </message>
    <message>
        <source>There is not enough memory for the copy. Close some programs and try again.</source>
        <translation>Недостаточно памяти для копирования. Закройте несколько программ и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — это папка, а не файл.</translation>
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
        <translation>Открыть</translation>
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
        <translation>Использование: velto-splitter
  или:  velto-splitter ФАЙЛ
  или:  velto-splitter split ФАЙЛ [--size РАЗМЕР | --parts N] [--recovery N]
                                [--output DIR] [--replace]
  или:  velto-splitter join ЗАГЛУШКА
  или:  velto-splitter verify ЗАГЛУШКА
  или:  velto-splitter repair ЗАГЛУШКА
Разделяет файл на пронумерованные части, по одной на диск, и собирает их
обратно. Без аргументов открывается окно; с одним существующим ФАЙЛОМ окно
открывается с этим ФАЙЛОМ в поле имени. Окну нужен дисплей.

  split ФАЙЛ          записывает части ФАЙЛА в папку &apos;ОСНОВА Splitted Files&apos;
                      рядом с ним (ОСНОВА — имя ФАЙЛА без расширения), а также
                      пустую заглушку с именем ФАЙЛА, части &apos;ИМЯ Disk 1&apos;,
                      &apos;ИМЯ Disk 2&apos;, ... и список контрольных сумм ИМЯ.sha256
                      (в том виде, в каком его выводит &apos;sha256sum&apos;); с
                      --recovery N ещё и данные восстановления PAR2 ИМЯ.par2
                      и N томов ИМЯ.vol*.par2, тоже внесённых в список.
                      Повторное разделение того же файла записывает новые части
                      рядом с прежними и ставит их на место, только когда они
                      готовы целиком; поэтому прерванное разделение оставляет
                      прежние части без изменений
  join ЗАГЛУШКА       собирает файл на месте заглушки из частей рядом с ней;
                      части сохраняются. Если есть список контрольных сумм,
                      объединяются только перечисленные в нём части, и файл
                      заменяется, только если каждая из них совпадает;
                      отсутствующие или повреждённые диски восстанавливаются
                      из данных восстановления, если их хватает. ЗАГЛУШКОЙ
                      может быть и одна из частей или их папка; отсутствующая
                      заглушка создаётся
  verify ЗАГЛУШКА     проверяет части по списку ИМЯ.sha256 рядом с заглушкой,
                      не объединяя их; по строке на диск, имя записано так,
                      как его пишет &apos;sha256sum&apos;; при наличии данных
                      восстановления последняя строка в стандартном потоке
                      ошибок сообщает, сколько дисков можно восстановить
  repair ЗАГЛУШКА     заново создаёт отсутствующие части из данных
                      восстановления как новые файлы; повреждённая часть
                      сначала откладывается под именем &apos;ИМЯ Disk N.damaged&apos;,
                      а затем создаётся заново на своём месте

  -s, --size=РАЗМЕР   размер части в байтах, от 1 до %3 (по умолчанию
                      %1); суффикс K, M или G означает 1024, 1024^2 или 1024^3
                      байт; &apos;floppy&apos; — это %1, &apos;cd&apos; — 734003200; -s700K — то
                      же, что --size 700K
                      Размеры под носители: &apos;floppy144&apos;, &apos;zip&apos;, &apos;cd650&apos;,
                      &apos;cd700&apos;, &apos;dvd&apos;, &apos;fat32&apos; (4294967295, самый большой
                      файл на FAT32) и &apos;mail&apos; (18000000)
      --parts=N       разрезать ФАЙЛ на N равных частей (от 1 до %2)
  -o, --output=КАТАЛОГ создать каталог &apos;BASE Splitted Files&apos; в КАТАЛОГЕ,
                      а не рядом с ФАЙЛОМ
  -r, --recovery=N    записать N томов восстановления, от 0 до 255 (по
                      умолчанию 0), каждый размером с часть: тогда можно
                      восстановить любые N потерянных или повреждённых дисков
                      командой join или &apos;par2 repair&apos;
      --replace       если на диске не хватает места для новых частей рядом с
                      прежними, сначала удалить прежние (без этого параметра
                      такое разделение отклоняется и ничего не записывает)
  -h, --help          показать эту справку и выйти
  -V, --version       показать версию и выйти

Ограничения: при разделении получается не более %2 частей. Имя каждой части —
имя ФАЙЛА, за которым следуют &apos; Disk&apos; и номер части, — должно укладываться в
ограничение файловой системы на длину имени: 255 байт в распространённых
файловых системах Linux.

Сообщения выводятся в стандартный поток ошибок; в терминале там же
показывается строка хода работы. Ctrl+C, SIGTERM или SIGHUP останавливает
разделение или объединение и удаляет записанное; после этого программа
завершается по этому сигналу.

Код возврата:
  0  успех: задача выполнена, или каждый диск прошёл проверку
  1  задача не удалась или была отклонена (сообщение объясняет почему), или
     диск не прошёл проверку
  2  ошибка использования: неверная командная строка, или окно запрошено без
     дисплея
  130, 143, 129  остановлено по Ctrl+C, SIGTERM или SIGHUP после уборки
</translation>
    </message>
</context>
<context>
    <name>velto::InterruptGuard</name>
    <message>
        <source>Cancelling…</source>
        <translation>Отмена…</translation>
    </message>
</context>
<context>
    <name>velto::JobCommands</name>
    <message>
        <source>Free some space, or split again with --replace to delete the earlier pieces first.</source>
        <translation>Освободите место или повторите разделение с --replace, чтобы сначала удалить прежние части.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size. Nothing was written.</source>
        <translation>%1 (%2 байт) нельзя разделить на %3 части одного размера. Ничего не записано.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces with --output DIR.</source>
        <translation>Выберите другую папку для частей с помощью --output ПАПКА.</translation>
    </message>
</context>
<context>
    <name>velto::JoinChecks</name>
    <message>
        <source>Disk %1 of %2 is missing. Nothing was joined.</source>
        <translation>Диск %1 из %2 отсутствует. Ничего не объединено.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 has the wrong size. Nothing was joined.</source>
        <translation>Диск %1 из %2 имеет неверный размер. Ничего не объединено.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged: its contents differ from when the file was split. Nothing was joined.</source>
        <translation>Диск %1 из %2 повреждён: его содержимое отличается от записанного при разделении. Ничего не объединено.</translation>
    </message>
    <message>
        <source>The joined file differs from the file that was split. Nothing was joined.</source>
        <translation>Объединённый файл отличается от разделённого. Ничего не объединено.</translation>
    </message>
    <message>
        <source>The checksum list %1 cannot be read. Nothing was joined. Delete it to join the pieces without checking them.</source>
        <translation>Не удаётся прочитать список контрольных сумм %1. Ничего не объединено. Удалите его, чтобы объединить части без проверки.</translation>
    </message>
</context>
<context>
    <name>velto::JoinFile</name>
    <message>
        <source>The file could not be located or, </source>
        <translation>Файл не найден, или </translation>
    </message>
    <message>
        <source>You did not choose a file</source>
        <translation>файл не выбран</translation>
    </message>
    <message>
        <source>The Files have been successfully joined.</source>
        <translation>Части успешно объединены.</translation>
    </message>
    <message>
        <source>The join was cancelled; nothing was kept.</source>
        <translation>Объединение отменено; ничего не сохранено.</translation>
    </message>
    <message>
        <source>Disk %1 could not be rebuilt whole from the recovery data.</source>
        <translation>Не удалось полностью восстановить диск %1 из данных восстановления.</translation>
    </message>
    <message>
        <source>A join takes at most %1 pieces.</source>
        <translation>Объединить можно не более %1 частей.</translation>
    </message>
    <message>
        <source>The pieces of %1 are in %2; choose %2/%1 to join them.</source>
        <translation>Части файла %1 находятся в %2; выберите %2/%1, чтобы объединить их.</translation>
    </message>
</context>
<context>
    <name>velto::JoinPass</name>
    <message>
        <source>%1 shrank while it was joined.</source>
        <translation>%1 уменьшился во время объединения.</translation>
    </message>
</context>
<context>
    <name>velto::JoinRebuild</name>
    <message>
        <source>Disk %1 of %2 was missing and has been rebuilt from the recovery data.</source>
        <translation>Диск %1 из %2 отсутствовал и восстановлен из данных восстановления.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged and has been rebuilt from the recovery data.</source>
        <translation>Диск %1 из %2 был повреждён и восстановлен из данных восстановления.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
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
        <translation>Отсутствует диск %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged</source>
        <translation>Диск %1 из %2 повреждён</translation>
    </message>
    <message>
        <source>%1 of %2 are missing</source>
        <translation>Отсутствуют диски %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 are damaged</source>
        <translation>Диски %1 из %2 повреждены</translation>
    </message>
    <message>
        <source>%1 of %2 are missing or damaged</source>
        <translation>Диски %1 из %2 отсутствуют или повреждены</translation>
    </message>
    <message>
        <source>Nothing was joined.</source>
        <translation>Ничего не объединено.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disk.</source>
        <translation>; данные восстановления позволяют восстановить %1 диск.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disks.</source>
        <translation>; данные восстановления позволяют восстановить дисков: %1.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was missing; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Диск %1 из %2 отсутствовал; восстановленное из данных восстановления отличается от записанного при разделении. Ничего не объединено.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Диск %1 из %2 был повреждён; восстановленное из данных восстановления отличается от записанного при разделении. Ничего не объединено.</translation>
    </message>
</context>
<context>
    <name>velto::JoinTarget</name>
    <message>
        <source>%1 holds no pieces to join.</source>
        <translation>В %1 нет частей для объединения.</translation>
    </message>
    <message>
        <source>%1 holds the pieces of more than one file: %2. Choose a piece of the one to join.</source>
        <translation>В %1 лежат части нескольких файлов: %2. Выберите часть того файла, который нужно объединить.</translation>
    </message>
</context>
<context>
    <name>velto::LaterPieces</name>
    <message>
        <source>Disk %1 is missing, but later disks are there. Nothing was joined.</source>
        <translation>Диск %1 отсутствует, хотя следующие диски есть. Ничего не объединено.</translation>
    </message>
</context>
<context>
    <name>velto::Launch</name>
    <message>
        <source>cannot open a window: no display. Use split, join or verify from a shell; see --help.</source>
        <translation>невозможно открыть окно: нет дисплея. Используйте split, join или verify из командной оболочки; см. --help.</translation>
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
        <translation>ОТСУТСТВУЕТ</translation>
    </message>
    <message>
        <source>WRONG SIZE</source>
        <translation>НЕВЕРНЫЙ РАЗМЕР</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>ПОВРЕЖДЁН</translation>
    </message>
    <message>
        <source>UNREADABLE</source>
        <translation>НЕ ЧИТАЕТСЯ</translation>
    </message>
    <message>
        <source>UNCHECKED</source>
        <translation>НЕ ПРОВЕРЕН</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Ход работы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Отмена…</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWording</name>
    <message>
        <source>Splitting</source>
        <translation>Разделение</translation>
    </message>
    <message>
        <source>Joining</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> байт</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> байт</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> из %1</translation>
    </message>
    <message>
        <source> of </source>
        <translation> из </translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/с</translation>
    </message>
    <message>
        <source> left</source>
        <translation> осталось</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>КиБ</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>МиБ</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>ГиБ</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>ТиБ</translation>
    </message>
    <message>
        <source>PiB</source>
        <translation>ПиБ</translation>
    </message>
    <message>
        <source>EiB</source>
        <translation>ЭиБ</translation>
    </message>
</context>
<context>
    <name>velto::PromptForFile</name>
    <message>
        <source>The path of the chosen file is too long.</source>
        <translation>Путь к выбранному файлу слишком длинный.</translation>
    </message>
</context>
<context>
    <name>velto::QuitQuestion</name>
    <message>
        <source>A split is running. Stop it and quit?</source>
        <translation>Идёт разделение. Остановить его и выйти?</translation>
    </message>
    <message>
        <source>A join is running. Stop it and quit?</source>
        <translation>Идёт объединение. Остановить его и выйти?</translation>
    </message>
    <message>
        <source>A verify is running. Stop it and quit?</source>
        <translation>Идёт проверка. Остановить её и выйти?</translation>
    </message>
    <message>
        <source>&amp;Stop and Quit</source>
        <translation>&amp;Остановить и выйти</translation>
    </message>
    <message>
        <source>&amp;Keep Working</source>
        <translation>&amp;Продолжить</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryError</name>
    <message>
        <source>The rebuilt bytes came out of order.</source>
        <translation>Восстановленные байты пришли не по порядку.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>The rebuilt piece differs from its line in the checksum list; the recovery data is of another split or damaged.</source>
        <translation>Восстановленная часть не совпадает со своей строкой в списке контрольных сумм; данные восстановления относятся к другому разделению или повреждены.</translation>
    </message>
    <message>
        <source>The piece changed while it was read.</source>
        <translation>Часть изменилась во время чтения.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>The piece is shorter than when it was written.</source>
        <translation>Часть короче, чем была при записи.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the recovery data.</source>
        <translation>Недостаточно памяти, чтобы прочитать данные восстановления.</translation>
    </message>
    <message>
        <source>No sound description of the recovery set was found.</source>
        <translation>Не найдено исправное описание набора восстановления.</translation>
    </message>
    <message>
        <source>The recovery set describes no files.</source>
        <translation>Набор восстановления не описывает ни одного файла.</translation>
    </message>
    <message>
        <source>The recovery set lists a file twice.</source>
        <translation>Набор восстановления перечисляет файл дважды.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description lacks a file.</source>
        <translation>В описании набора восстановления не хватает файла.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s slice size is larger than any of its files.</source>
        <translation>Размер блока набора восстановления больше любого из его файлов.</translation>
    </message>
    <message>
        <source>The recovery set names a file outside its folder.</source>
        <translation>Набор восстановления указывает на файл вне своей папки.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description of %1 is not sound.</source>
        <translation>Описание %1 в наборе восстановления повреждено.</translation>
    </message>
    <message>
        <source>The recovery set describes %1 as longer than any file can be.</source>
        <translation>Набор восстановления описывает %1 как более длинный, чем может быть файл.</translation>
    </message>
    <message>
        <source>The recovery set has too many slices.</source>
        <translation>В наборе восстановления слишком много блоков.</translation>
    </message>
    <message>
        <source>The recovery set names a file twice.</source>
        <translation>Набор восстановления называет файл дважды.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s checksums of %1 do not match its length.</source>
        <translation>Контрольные суммы %1 в наборе восстановления не соответствуют его длине.</translation>
    </message>
    <message>
        <source>The recovery data describes %1 as %2 bytes, longer than any piece beside it.</source>
        <translation>Данные восстановления описывают %1 размером %2 байт — длиннее любой части рядом.</translation>
    </message>
    <message>
        <source>The recovery data has no checksums to check the rebuilt bytes against.</source>
        <translation>В данных восстановления нет контрольных сумм для проверки восстановленных байтов.</translation>
    </message>
    <message>
        <source>The rebuilt bytes differ from the recovery data&apos;s own checksums; the recovery data is damaged or of another file.</source>
        <translation>Восстановленные байты не совпадают с контрольными суммами данных восстановления; данные восстановления повреждены или относятся к другому файлу.</translation>
    </message>
    <message>
        <source>The assessment is not of this recovery set.</source>
        <translation>Оценка относится не к этому набору восстановления.</translation>
    </message>
    <message>
        <source>There is not enough memory to rebuild the lost pieces.</source>
        <translation>Недостаточно памяти, чтобы восстановить потерянные части.</translation>
    </message>
    <message>
        <source>%1 slice is lost; the recovery data can rebuild %2.</source>
        <translation>Потеряно блоков: %1; данные восстановления позволяют восстановить %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; the recovery data can rebuild %2.</source>
        <translation>Потеряно блоков: %1; данные восстановления позволяют восстановить %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; more than %2 are not rebuilt.</source>
        <translation>Потеряно блоков: %1; больше %2 не восстанавливается.</translation>
    </message>
    <message>
        <source>The recovery slices present cannot rebuild these slices.</source>
        <translation>Имеющиеся блоки восстановления не позволяют восстановить эти блоки.</translation>
    </message>
    <message>
        <source>The file changed while the lost slices were rebuilt.</source>
        <translation>Файл изменился во время восстановления потерянных блоков.</translation>
    </message>
    <message>
        <source>The file changed while it was rebuilt.</source>
        <translation>Файл изменился во время восстановления.</translation>
    </message>
    <message>
        <source>The piece&apos;s first bytes changed after they were read.</source>
        <translation>Первые байты части изменились после чтения.</translation>
    </message>
    <message>
        <source>The piece is empty.</source>
        <translation>Часть пуста.</translation>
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
        <translation>данные восстановления позволяют восстановить дисков: %1</translation>
    </message>
    <message>
        <source>the recovery data can rebuild %1 disks</source>
        <translation>данные восстановления позволяют восстановить дисков: %1</translation>
    </message>
    <message>
        <source>: enough for the %1 disk not OK</source>
        <translation>: этого хватит для повреждённых дисков: %1</translation>
    </message>
    <message>
        <source>: enough for the %1 disks not OK</source>
        <translation>: этого хватит для повреждённых дисков: %1</translation>
    </message>
    <message>
        <source>: too few for the %1 disk not OK</source>
        <translation>: этого мало для повреждённых дисков: %1</translation>
    </message>
    <message>
        <source>: too few for the %1 disks not OK</source>
        <translation>: этого мало для повреждённых дисков: %1</translation>
    </message>
    <message>
        <source>the recovery data cannot be used: </source>
        <translation>данные восстановления нельзя использовать: </translation>
    </message>
</context>
<context>
    <name>velto::RepairPieces</name>
    <message>
        <source>Nothing was rebuilt.</source>
        <translation>Ничего не восстановлено.</translation>
    </message>
    <message>
        <source>The damaged Disk %1 was kept as %2.</source>
        <translation>Повреждённый диск %1 сохранён как %2.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 cannot be read (%3); remove it and repair again to have it rebuilt.</source>
        <translation>Диск %1 из %2 не читается (%3); удалите его и повторите восстановление, чтобы создать его заново.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged; remove it and repair again to have it rebuilt.</source>
        <translation>Диск %1 из %2 повреждён; удалите его и повторите восстановление, чтобы создать его заново.</translation>
    </message>
    <message>
        <source>There is no recovery data %1 beside the pieces, or it cannot be read. Nothing was rebuilt.</source>
        <translation>Рядом с частями нет данных восстановления %1, или их не удаётся прочитать. Ничего не восстановлено.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 is not of the pieces of %1. Nothing was rebuilt.</source>
        <translation>Данные восстановления %1.par2 относятся не к частям %1. Ничего не восстановлено.</translation>
    </message>
    <message>
        <source>Every disk is sound; nothing was rebuilt.</source>
        <translation>Все диски в порядке; ничего не восстановлено.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 describes %2 disks; the checksum list lists %3. Nothing was rebuilt.</source>
        <translation>Число дисков в данных восстановления %1.par2 — %2, а в списке контрольных сумм — %3. Ничего не восстановлено.</translation>
    </message>
    <message>
        <source>The repair was cancelled; nothing was rebuilt.</source>
        <translation>Восстановление отменено; ничего не восстановлено.</translation>
    </message>
</context>
<context>
    <name>velto::RunCommandLine</name>
    <message>
        <source>write error on standard output</source>
        <translation>ошибка записи в стандартный вывод</translation>
    </message>
    <message>
        <source>Try &apos;velto-splitter --help&apos; for more information.</source>
        <translation>Подробнее: «velto-splitter --help».</translation>
    </message>
</context>
<context>
    <name>velto::SetCheck</name>
    <message>
        <source>Disk %1: %2</source>
        <translation>Диск %1: %2</translation>
    </message>
    <message>
        <source>The 1 disk is OK.</source>
        <translation>Диск в порядке.</translation>
    </message>
    <message>
        <source>All %1 disks are OK.</source>
        <translation>Все диски (%1) в порядке.</translation>
    </message>
</context>
<context>
    <name>velto::SizePresets</name>
    <message>
        <source>Floppy disk, 1.44 MB</source>
        <translation>Дискета, 1,44 МБ</translation>
    </message>
    <message>
        <source>Zip disk, 100 MB</source>
        <translation>Диск Zip, 100 МБ</translation>
    </message>
    <message>
        <source>CD, 650 MB</source>
        <translation>CD, 650 МБ</translation>
    </message>
    <message>
        <source>CD, 700 MB</source>
        <translation>CD, 700 МБ</translation>
    </message>
    <message>
        <source>DVD, 4.7 GB</source>
        <translation>DVD, 4,7 ГБ</translation>
    </message>
    <message>
        <source>FAT32 stick, 4 GiB - 1 byte</source>
        <translation>Флешка FAT32, 4 ГиБ - 1 байт</translation>
    </message>
    <message>
        <source>E-mail, 25 MB limit</source>
        <translation>Эл. почта, предел 25 МБ</translation>
    </message>
</context>
<context>
    <name>velto::SourceWatch</name>
    <message>
        <source>%1 changed while it was being split. Nothing was kept.</source>
        <translation>%1 изменился во время разделения. Ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>velto::SplitChecksums</name>
    <message>
        <source>The checksums of the pieces could not be computed.</source>
        <translation>Не удалось вычислить контрольные суммы частей.</translation>
    </message>
</context>
<context>
    <name>velto::SplitFile</name>
    <message>
        <source>Split Files Failed  or </source>
        <translation>Не удалось разделить файл, или </translation>
    </message>
    <message>
        <source> You did not choose a file</source>
        <translation>файл не выбран</translation>
    </message>
    <message>
        <source>The File have been successfully splitted.</source>
        <translation>Файл успешно разделён.</translation>
    </message>
    <message>
        <source>The split was cancelled; nothing was kept.</source>
        <translation>Разделение отменено; ничего не сохранено.</translation>
    </message>
    <message>
        <source>The file you specfied is less than the size you specifed, aborting.</source>
        <translation>Указанный файл меньше указанного размера части; операция прервана.</translation>
    </message>
    <message>
        <source>The piece size must be at least 1 byte.</source>
        <translation>Размер части должен быть не меньше 1 байта.</translation>
    </message>
    <message>
        <source>A file can be cut into at most %1 pieces. Choose a larger piece size.</source>
        <translation>Файл можно разделить не более чем на %1 частей. Выберите больший размер части.</translation>
    </message>
    <message>
        <source> Delete the earlier pieces first?</source>
        <translation> Сначала удалить прежние части?</translation>
    </message>
    <message>
        <source>%1 names a file whose name holds a backslash, which cannot be split: rename it first. Nothing was written.</source>
        <translation>%1 — это файл, в имени которого есть обратная косая черта, поэтому его нельзя разделить: сначала переименуйте его. Ничего не записано.</translation>
    </message>
    <message>
        <source> does not hold the whole new set. Split again.</source>
        <translation> содержит не все новые части. Разделите файл заново.</translation>
    </message>
    <message>
        <source> is a folder, not a file.</source>
        <translation> — это папка, а не файл.</translation>
    </message>
    <message>
        <source>The new pieces are put in place by the next split, join or verify of the file.</source>
        <translation>Новые части будут поставлены на место при следующем разделении, объединении или проверке файла.</translation>
    </message>
    <message>
        <source>There is not enough room for the new pieces of %1 beside the earlier ones, which stay until the new ones are whole: %2 is needed and %3 is free.</source>
        <translation>Недостаточно места для новых частей %1 рядом с прежними, которые остаются, пока новые не будут готовы целиком: нужно %2, свободно %3.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Ничего не записано.</translation>
    </message>
    <message>
        <source>The earlier pieces of %1 were deleted to make room.</source>
        <translation>Прежние части %1 удалены, чтобы освободить место.</translation>
    </message>
    <message>
        <source> is a file, not a folder.</source>
        <translation> — это файл, а не папка.</translation>
    </message>
    <message>
        <source> records a swap of pieces that cannot be read, so the pieces may be of two splits. Nothing was changed. Split the file again.</source>
        <translation> описывает замену частей, которую не удаётся прочитать, поэтому части могут относиться к двум разделениям. Ничего не изменено. Разделите файл заново.</translation>
    </message>
    <message>
        <source>The pieces of %1 would be %2 bytes, but %3 is on a FAT disk, which holds files of at most %4 bytes. Nothing was written. Choose a piece size of at most %4 bytes, or another folder for the pieces.</source>
        <translation>Части файла %1 были бы размером %2 байт, но %3 находится на диске FAT, где файл может быть не больше %4 байт. Ничего не записано. Выберите размер части не больше %4 байт или другую папку для частей.</translation>
    </message>
    <message>
        <source>One piece of %1 would be %2, but only %3 is free in %4. Nothing was written. Choose a smaller piece size, or another folder for the pieces.</source>
        <translation>Одна часть файла %1 заняла бы %2, но в %4 свободно только %3. Ничего не записано. Выберите меньший размер части или другую папку для частей.</translation>
    </message>
</context>
<context>
    <name>velto::SplitLimits</name>
    <message>
        <source>%1 would need %2 pieces; a split makes at most %3. Nothing was written. Choose a larger piece size.</source>
        <translation>Для %1 понадобилось бы частей: %2, а разделение даёт не больше %3. Ничего не записано. Выберите больший размер части.</translation>
    </message>
    <message>
        <source>The piece names of %1 would be longer than the %2 bytes a file name may have here. Nothing was written. Rename the file to a shorter name.</source>
        <translation>Имена частей %1 оказались бы длиннее %2 байт, допустимых здесь для имени файла. Ничего не записано. Дайте файлу более короткое имя.</translation>
    </message>
</context>
<context>
    <name>velto::SplitMarker</name>
    <message>
        <source>The split of %1 did not finish, so its pieces are not a whole set. Nothing was joined. Split the file again.</source>
        <translation>Разделение %1 не было завершено, поэтому его части не составляют полный набор. Ничего не объединено. Разделите файл заново.</translation>
    </message>
</context>
<context>
    <name>velto::SplitOptionsFrame</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Recovery disks:</source>
        <translation>Резервные диски:</translation>
    </message>
    <message>
        <source>Extra Disks From Which Lost Or Damaged Disks Can Be Rebuilt</source>
        <translation>Дополнительные диски, по которым можно восстановить утерянные или повреждённые диски</translation>
    </message>
    <message>
        <source>Pieces go to:</source>
        <translation>Части в:</translation>
    </message>
    <message>
        <source>The Folder In Which The Splitted Files Folder Is Made</source>
        <translation>Папка, в которой создаётся папка Splitted Files</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Рядом с файлом</translation>
    </message>
    <message>
        <source>Browse For A Folder For The Pieces</source>
        <translation>Выбрать папку для частей</translation>
    </message>
    <message>
        <source>Sizes that fit:</source>
        <translation>Готовые размеры:</translation>
    </message>
    <message>
        <source>Writes A Size That Fits The Medium Into The Size Box</source>
        <translation>Записывает в поле размера размер, подходящий для носителя</translation>
    </message>
    <message>
        <source>Choose a size</source>
        <translation>Выберите размер</translation>
    </message>
    <message>
        <source>Equal parts:</source>
        <translation>Равные части:</translation>
    </message>
    <message>
        <source>How Many Pieces Of One Size</source>
        <translation>Сколько частей одного размера</translation>
    </message>
    <message>
        <source>Writes The Size That Cuts The File Into That Many Pieces Into The Size Box</source>
        <translation>Записывает в поле размера размер, делящий файл на столько частей</translation>
    </message>
    <message>
        <source>Checks The Pieces Of The Named Set And Offers To Repair Them</source>
        <translation>Проверяет части указанного набора и предлагает их восстановить</translation>
    </message>
    <message>
        <source>Recovery disks</source>
        <translation>Резервные диски</translation>
    </message>
    <message>
        <source>Pieces go to</source>
        <translation>Части в</translation>
    </message>
    <message>
        <source>Choose folder for the pieces</source>
        <translation>Выбрать папку для частей</translation>
    </message>
    <message>
        <source>Sizes that fit</source>
        <translation>Готовые размеры</translation>
    </message>
    <message>
        <source>Equal parts</source>
        <translation>Равные части</translation>
    </message>
    <message>
        <source>Set size for equal parts</source>
        <translation>Задать размер для равных частей</translation>
    </message>
    <message>
        <source>Check the pieces</source>
        <translation>Проверить части</translation>
    </message>
    <message>
        <source>Folder For The Pieces</source>
        <translation>Папка для частей</translation>
    </message>
</context>
<context>
    <name>velto::SystemReason</name>
    <message>
        <source>File is read-only</source>
        <translation>Файл доступен только для чтения</translation>
    </message>
    <message>
        <source>Not an ordinary file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Неизвестная ошибка %1</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>Файл используется другой программой</translation>
    </message>
</context>
<context>
    <name>velto::VerifyPieces</name>
    <message>
        <source>%1: its checksum could not be computed.</source>
        <translation>%1: не удалось вычислить контрольную сумму.</translation>
    </message>
</context>
<context>
    <name>velto::VerifyReport</name>
    <message>
        <source>1 of 1 disk is not OK</source>
        <translation>Повреждённых дисков: 1 из 1</translation>
    </message>
    <message>
        <source>1 of %1 disks is not OK</source>
        <translation>Повреждённых дисков: 1 из %1</translation>
    </message>
    <message>
        <source>%1 of %2 disks are not OK</source>
        <translation>Повреждённых дисков: %1 из %2</translation>
    </message>
    <message>
        <source>cannot check: there is no checksum list %1</source>
        <translation>проверка невозможна: нет списка контрольных сумм %1</translation>
    </message>
    <message>
        <source>cannot check: the checksum list %1 cannot be read</source>
        <translation>проверка невозможна: не удаётся прочитать список контрольных сумм %1</translation>
    </message>
    <message>
        <source>no disks to check</source>
        <translation>нет дисков для проверки</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Проверка отменена.</translation>
    </message>
    <message>
        <source>the disks together differ from the file that was split</source>
        <translation>диски вместе отличаются от разделённого файла</translation>
    </message>
</context>
<context>
    <name>velto::frmMain</name>
    <message>
        <source>Split Module</source>
        <translation>Разделение файлов</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Filename For Splitting And Joining</source>
        <translation>Файл для разделения или объединения</translation>
    </message>
    <message>
        <source>Browse For File To Locate</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Split Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>The Amount Bytes For Each Splitted File</source>
        <translation>Размер каждой части в байтах</translation>
    </message>
    <message>
        <source>Let You To Use A Built-In Calcuator, For User Easy Interface</source>
        <translation>Открывает встроенный калькулятор</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>Split The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Разделяет указанный файл. Перед использованием прочтите файл ReadMe.</translation>
    </message>
    <message>
        <source>Joins The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Объединяет указанный файл. Перед использованием прочтите файл ReadMe.</translation>
    </message>
    <message>
        <source>About The Programmers And Technical Informations</source>
        <translation>Об авторах и технические сведения</translation>
    </message>
    <message>
        <source>Close This Program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Split Size</source>
        <translation>Размер частей</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Open File For Splitting And Joinning</source>
        <translation>Открыть файл для разделения или объединения</translation>
    </message>
    <message>
        <source>It must have to be integer.</source>
        <translation>Нужно целое число.</translation>
    </message>
    <message>
        <source>Free some space, or split again and let the earlier pieces be deleted first.</source>
        <translation>Освободите место или повторите разделение, разрешив сначала удалить прежние части.</translation>
    </message>
    <message>
        <source>Shows Or Hides The Options Of The Split</source>
        <translation>Показывает или скрывает параметры разделения</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Параметры &gt;&gt;</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>The split size must be a whole number of bytes, from %1 to %2.</source>
        <translation>Размер части должен быть целым числом байт, от %1 до %2.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces under Options &gt;&gt;, then split again.</source>
        <translation>Выберите другую папку для частей в разделе «Параметры &gt;&gt;» и разделите снова.</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Открыть папку</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Options</source>
        <translation>&lt;&lt; &amp;Параметры</translation>
    </message>
    <message>
        <source>Name the file in the name box first: its length sets the size of the parts.</source>
        <translation>Сначала укажите файл в поле имени: его длина задаёт размер частей.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size.</source>
        <translation>%1 (%2 байт) нельзя разделить на %3 части одного размера.</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Скрыть параметры</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Показать параметры</translation>
    </message>
</context>
</TS>
