<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>velto::AboutText</name>
    <message>
        <source>Velto File Splitter r1.0 beta release</source>
        <translation>Velto File Splitter r1.0, versión beta</translation>
    </message>
    <message>
        <source>Copyright (C) 2001 The Velto Team. All rights reserved.</source>
        <translation>Copyright (C) 2001 The Velto Team. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Programming: the Velto core developer
Design and splitting module: the Velto engine team
Calculator module: based on the Velto tools team&apos;s calculator sample
Button control: the Velto interface team
Ideas: the Velto product lead and the Velto support lead
Crew: the Velto testers, the Velto translators and
the Velto documentation writer</source>
        <translation>Programación: el desarrollador principal de Velto
Diseño y módulo de división: el equipo del motor de Velto
Módulo de calculadora: basado en el ejemplo de calculadora del equipo de herramientas de Velto
Control de botón: el equipo de interfaz de Velto
Ideas: el responsable de producto y el responsable de soporte de Velto
Equipo: los probadores, los traductores y
el redactor de la documentación de Velto</translation>
    </message>
    <message>
        <source>Dedicated to everyone who ever carried a file home on floppy disks.</source>
        <translation>Dedicado a todos los que alguna vez se llevaron un archivo a casa en disquetes.</translation>
    </message>
    <message>
        <source>For technical supports &amp; bugs report
please mail to:</source>
        <translation>Para asistencia técnica e informes de errores,
escriba a:</translation>
    </message>
    <message>
        <source>NOTE: If you like this program, please send a
mail to me, and please, try to distribute this
program anywhere (CD-ROM, Web-Site, etc.), but
please keep the file original for redistribution.</source>
        <translation>NOTA: Si le gusta este programa, envíeme un
correo y, por favor, intente distribuirlo
en cualquier parte (CD-ROM, sitio web, etc.), pero
redistribuya el archivo original sin modificarlo.</translation>
    </message>
    <message>
        <source>functioned program with module support for fastest
splitting. So, please distribute freely...</source>
        <translation>programa funcional con soporte de módulos para la división
más rápida. Así que, por favor, distribúyalo libremente…</translation>
    </message>
</context>
<context>
    <name>velto::Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Dividido entre</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>velto::CalculatorEngine</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>No se puede dividir entre cero</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>El resultado es demasiado grande</translation>
    </message>
</context>
<context>
    <name>velto::CliObserver</name>
    <message>
        <source>recovery</source>
        <translation>recuperación</translation>
    </message>
</context>
<context>
    <name>velto::CommandLine</name>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>la opción «%1» necesita un argumento</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción «%1» no reconocida</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>falta la orden</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden «%1» desconocida</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando «%1» de más</translation>
    </message>
    <message>
        <source>%1: the piece size is only for split</source>
        <translation>%1: el tamaño de parte solo sirve para split</translation>
    </message>
    <message>
        <source>%1: recovery volumes are only for split</source>
        <translation>%1: los volúmenes de recuperación solo sirven para split</translation>
    </message>
    <message>
        <source>invalid recovery count &apos;%1&apos;: give 0 to %2</source>
        <translation>número de volúmenes de recuperación «%1» no válido: indique de 0 a %2</translation>
    </message>
    <message>
        <source>%1: %2 is only for split</source>
        <translation>%1: %2 solo sirve para split</translation>
    </message>
    <message>
        <source>invalid piece size &apos;%1&apos;: give 1 to %2 bytes, a number with K, M or G, &apos;floppy&apos;, &apos;cd&apos; or a preset (see --help)</source>
        <translation>tamaño de pieza no válido «%1»: indique de 1 a %2 bytes, un número con K, M o G, «floppy», «cd» o un valor predefinido (véase --help)</translation>
    </message>
    <message>
        <source>give either --size or --parts, not both</source>
        <translation>indique --size o --parts, no ambos</translation>
    </message>
    <message>
        <source>invalid number of parts &apos;%1&apos;: give 1 to %2</source>
        <translation>número de partes no válido «%1»: indique de 1 a %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>PLACEHOLDER</source>
        <translation>MARCADOR</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: falta %2</translation>
    </message>
</context>
<context>
    <name>velto::DesktopSession</name>
    <message>
        <source>Split failed: %1</source>
        <translation>Error al dividir: %1</translation>
    </message>
    <message>
        <source>Split finished: %1</source>
        <translation>División terminada: %1</translation>
    </message>
    <message>
        <source>Join failed: %1</source>
        <translation>Error al unir: %1</translation>
    </message>
    <message>
        <source>Join finished: %1</source>
        <translation>Unión terminada: %1</translation>
    </message>
    <message>
        <source>Verify failed: %1</source>
        <translation>Error al verificar: %1</translation>
    </message>
    <message>
        <source>Verify finished: %1</source>
        <translation>Verificación terminada: %1</translation>
    </message>
    <message>
        <source>Joining %1</source>
        <translation>Uniendo %1</translation>
    </message>
    <message>
        <source>Splitting %1</source>
        <translation>Dividiendo %1</translation>
    </message>
    <message>
        <source>Pieces in: %1</source>
        <translation>Partes en: %1</translation>
    </message>
</context>
<context>
    <name>velto::EarlierSetQuestion</name>
    <message>
        <source>&amp;Delete and Split</source>
        <translation>&amp;Borrar y dividir</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Conservarlas</translation>
    </message>
</context>
<context>
    <name>velto::FailureText</name>
    <message>
        <source>Free some space and split again.</source>
        <translation>Libere espacio y vuelva a dividir.</translation>
    </message>
    <message>
        <source>Free some space and join again.</source>
        <translation>Libere espacio y vuelva a unir.</translation>
    </message>
    <message>
        <source>Choose a smaller piece size.</source>
        <translation>Elija un tamaño de parte menor.</translation>
    </message>
    <message>
        <source>Copy the file to a disk you can write to and split it there.</source>
        <translation>Copie el archivo a un disco en el que pueda escribir y divídalo allí.</translation>
    </message>
    <message>
        <source>Copy the pieces to a disk you can write to and join them there.</source>
        <translation>Copie las partes a un disco en el que pueda escribir y únalas allí.</translation>
    </message>
    <message>
        <source>Give the file a shorter name and split again.</source>
        <translation>Dé al archivo un nombre más corto y vuelva a dividir.</translation>
    </message>
    <message>
        <source>Close the program that uses it and try again.</source>
        <translation>Cierre el programa que lo usa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Close some programs and try again.</source>
        <translation>Cierre algunos programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>There is not enough memory for the copy. Close some programs and try again.</source>
        <translation>No hay memoria suficiente para la copia. Cierre algunos programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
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
        <translation>Abrir</translation>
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
  o:  velto-splitter ARCHIVO
  o:  velto-splitter split ARCHIVO [--size TAMAÑO | --parts N] [--recovery N]
                                [--output DIR] [--replace]
  o:  velto-splitter join MARCADOR
  o:  velto-splitter verify MARCADOR
  o:  velto-splitter repair MARCADOR
Divide un archivo en partes numeradas, una por disco, y vuelve a unirlas.
Sin argumentos se abre la ventana; con un único ARCHIVO existente se abre con
ARCHIVO en su campo de nombre. La ventana necesita una pantalla.

  split ARCHIVO       escribe las partes de ARCHIVO en la carpeta
                      &apos;BASE Splitted Files&apos; junto a él (BASE es el nombre de
                      ARCHIVO sin su extensión), con un marcador vacío con el
                      nombre de ARCHIVO, las partes &apos;NOMBRE Disk 1&apos;,
                      &apos;NOMBRE Disk 2&apos;, ... y la lista de sumas de control
                      NOMBRE.sha256 (tal como la imprime &apos;sha256sum&apos;); con
                      --recovery N también los datos de recuperación PAR2
                      NOMBRE.par2 y N volúmenes NOMBRE.vol*.par2, también
                      listados.
                      Una nueva división del mismo archivo escribe sus partes
                      junto a las anteriores y solo las pone en su sitio cuando
                      están completas; una división interrumpida deja intactas
                      las partes anteriores
  join MARCADOR       reconstruye el archivo en el lugar del marcador a partir
                      de las partes que lo acompañan; las partes se conservan.
                      Con la lista de sumas de control solo se unen las partes
                      listadas y el archivo solo se reemplaza si todas
                      coinciden; los discos que faltan o están dañados se
                      reconstruyen con los datos de recuperación cuando
                      alcanzan. MARCADOR también puede ser una de las partes o
                      su carpeta; si falta el marcador, se crea
  verify MARCADOR     comprueba las partes con la lista NOMBRE.sha256 que está
                      junto al marcador, sin unirlas; una línea por disco, con
                      el nombre escrito como lo escribe &apos;sha256sum&apos;; con datos
                      de recuperación, una última línea en la salida de
                      errores indica cuántos discos pueden reconstruir
  repair MARCADOR     vuelve a crear las partes que faltan con los datos de
                      recuperación, como archivos nuevos; una parte dañada se
                      aparta antes como &apos;NOMBRE Disk N.damaged&apos; y después se
                      vuelve a crear en su lugar

  -s, --size=TAMAÑO   tamaño de cada parte en bytes, de 1 a %3 (por
                      omisión %1); el sufijo K, M o G cuenta 1024, 1024^2 o
                      1024^3 bytes; &apos;floppy&apos; es %1 y &apos;cd&apos; es 734003200;
                      -s700K equivale a --size 700K
                      Tamaños que caben en soportes: &apos;floppy144&apos;, &apos;zip&apos;,
                      &apos;cd650&apos;, &apos;cd700&apos;, &apos;dvd&apos;, &apos;fat32&apos; (4294967295, el mayor
                      archivo de FAT32) y &apos;mail&apos; (18000000)
      --parts=N       corta ARCHIVO en N partes del mismo tamaño (1 a %2)
  -o, --output=CARPETA crea la carpeta &apos;BASE Splitted Files&apos; en CARPETA
                      en lugar de junto a ARCHIVO
  -r, --recovery=N    escribe N volúmenes de recuperación, de 0 a 255 (por
                      omisión 0), cada uno del tamaño de una parte: así pueden
                      reconstruirse N discos cualesquiera perdidos o dañados,
                      con join o con &apos;par2 repair&apos;
      --replace       si el disco no puede guardar las partes nuevas junto a
                      las anteriores, borrar antes las anteriores (sin esta
                      opción, esa división se rechaza y no escribe nada)
  -h, --help          muestra esta ayuda y sale
  -V, --version       muestra la versión y sale

Límites: una división crea como máximo %2 partes. El nombre de cada parte, el
nombre de ARCHIVO seguido de &apos; Disk&apos; y el número de la parte, debe caber en el
límite de nombres del sistema de archivos: 255 bytes en los sistemas de
archivos habituales de Linux.

Los mensajes van a la salida de errores; en una terminal también se muestra
allí una línea de progreso. Ctrl+C, SIGTERM o SIGHUP detiene una división o
una unión y borra lo que había escrito; después el programa termina por esa
señal.

Estado de salida:
  0  éxito: la tarea se hizo, o todos los discos pasaron la comprobación
  1  la tarea falló o se rechazó (su mensaje dice por qué), o un disco no
     pasó la comprobación
  2  error de uso: la línea de órdenes era incorrecta, o se pidió la ventana
     sin pantalla
  130, 143, 129  detenido por Ctrl+C, SIGTERM o SIGHUP, tras limpiar
</translation>
    </message>
</context>
<context>
    <name>velto::InterruptGuard</name>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
</context>
<context>
    <name>velto::JobCommands</name>
    <message>
        <source>Free some space, or split again with --replace to delete the earlier pieces first.</source>
        <translation>Libere espacio, o vuelva a dividir con --replace para borrar antes las partes anteriores.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size. Nothing was written.</source>
        <translation>%1 (%2 bytes) no se puede dividir en %3 piezas del mismo tamaño. No se escribió nada.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces with --output DIR.</source>
        <translation>Elija otra carpeta para las piezas con --output CARPETA.</translation>
    </message>
</context>
<context>
    <name>velto::JoinChecks</name>
    <message>
        <source>Disk %1 of %2 is missing. Nothing was joined.</source>
        <translation>Falta el disco %1 de %2. No se unió nada.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 has the wrong size. Nothing was joined.</source>
        <translation>El disco %1 de %2 tiene un tamaño incorrecto. No se unió nada.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged: its contents differ from when the file was split. Nothing was joined.</source>
        <translation>El disco %1 de %2 está dañado: su contenido difiere del que tenía al dividir el archivo. No se unió nada.</translation>
    </message>
    <message>
        <source>The joined file differs from the file that was split. Nothing was joined.</source>
        <translation>El archivo unido difiere del que se dividió. No se unió nada.</translation>
    </message>
    <message>
        <source>The checksum list %1 cannot be read. Nothing was joined. Delete it to join the pieces without checking them.</source>
        <translation>No se puede leer la lista de sumas de control %1. No se unió nada. Bórrela para unir las partes sin comprobarlas.</translation>
    </message>
</context>
<context>
    <name>velto::JoinFile</name>
    <message>
        <source>The file could not be located or, </source>
        <translation>No se encontró el archivo, o </translation>
    </message>
    <message>
        <source>You did not choose a file</source>
        <translation>no eligió ningún archivo</translation>
    </message>
    <message>
        <source>The Files have been successfully joined.</source>
        <translation>Las partes se unieron correctamente.</translation>
    </message>
    <message>
        <source>The join was cancelled; nothing was kept.</source>
        <translation>Se canceló la unión; no se conservó nada.</translation>
    </message>
    <message>
        <source>Disk %1 could not be rebuilt whole from the recovery data.</source>
        <translation>No se pudo reconstruir entero el disco %1 con los datos de recuperación.</translation>
    </message>
    <message>
        <source>A join takes at most %1 pieces.</source>
        <translation>Una unión admite como máximo %1 partes.</translation>
    </message>
    <message>
        <source>The pieces of %1 are in %2; choose %2/%1 to join them.</source>
        <translation>Las piezas de %1 están en %2; elija %2/%1 para unirlas.</translation>
    </message>
</context>
<context>
    <name>velto::JoinPass</name>
    <message>
        <source>%1 shrank while it was joined.</source>
        <translation>%1 se redujo durante la unión.</translation>
    </message>
</context>
<context>
    <name>velto::JoinRebuild</name>
    <message>
        <source>Disk %1 of %2 was missing and has been rebuilt from the recovery data.</source>
        <translation>Faltaba el disco %1 de %2 y se reconstruyó con los datos de recuperación.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged and has been rebuilt from the recovery data.</source>
        <translation>El disco %1 de %2 estaba dañado y se reconstruyó con los datos de recuperación.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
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
        <translation>Falta el disco %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged</source>
        <translation>El disco %1 de %2 está dañado</translation>
    </message>
    <message>
        <source>%1 of %2 are missing</source>
        <translation>Faltan los discos %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 are damaged</source>
        <translation>Los discos %1 de %2 están dañados</translation>
    </message>
    <message>
        <source>%1 of %2 are missing or damaged</source>
        <translation>Los discos %1 de %2 faltan o están dañados</translation>
    </message>
    <message>
        <source>Nothing was joined.</source>
        <translation>No se unió nada.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disk.</source>
        <translation>; los datos de recuperación pueden reconstruir %1 disco.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disks.</source>
        <translation>; los datos de recuperación pueden reconstruir %1 discos.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was missing; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Faltaba el disco %1 de %2; lo que los datos de recuperación reconstruyeron de él difiere de lo que tenía al dividir el archivo. No se unió nada.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>El disco %1 de %2 estaba dañado; lo que los datos de recuperación reconstruyeron de él difiere de lo que tenía al dividir el archivo. No se unió nada.</translation>
    </message>
</context>
<context>
    <name>velto::JoinTarget</name>
    <message>
        <source>%1 holds no pieces to join.</source>
        <translation>%1 no contiene partes que unir.</translation>
    </message>
    <message>
        <source>%1 holds the pieces of more than one file: %2. Choose a piece of the one to join.</source>
        <translation>%1 contiene partes de más de un archivo: %2. Elija una parte del que quiere unir.</translation>
    </message>
</context>
<context>
    <name>velto::LaterPieces</name>
    <message>
        <source>Disk %1 is missing, but later disks are there. Nothing was joined.</source>
        <translation>Falta el disco %1, pero hay discos posteriores. No se unió nada.</translation>
    </message>
</context>
<context>
    <name>velto::Launch</name>
    <message>
        <source>cannot open a window: no display. Use split, join or verify from a shell; see --help.</source>
        <translation>no se puede abrir una ventana: no hay pantalla. Use split, join o verify desde una terminal; vea --help.</translation>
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
        <translation>FALTA</translation>
    </message>
    <message>
        <source>WRONG SIZE</source>
        <translation>TAMAÑO INCORRECTO</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>DAÑADO</translation>
    </message>
    <message>
        <source>UNREADABLE</source>
        <translation>ILEGIBLE</translation>
    </message>
    <message>
        <source>UNCHECKED</source>
        <translation>SIN COMPROBAR</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWording</name>
    <message>
        <source>Splitting</source>
        <translation>Dividiendo</translation>
    </message>
    <message>
        <source>Joining</source>
        <translation>Uniendo</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> byte</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> bytes</translation>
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
        <translation> de %1</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/s</translation>
    </message>
    <message>
        <source> left</source>
        <translation> restantes</translation>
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
        <translation>La ruta del archivo elegido es demasiado larga.</translation>
    </message>
</context>
<context>
    <name>velto::QuitQuestion</name>
    <message>
        <source>A split is running. Stop it and quit?</source>
        <translation>Hay una división en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>A join is running. Stop it and quit?</source>
        <translation>Hay una unión en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>A verify is running. Stop it and quit?</source>
        <translation>Hay una verificación en curso. ¿Detenerla y salir?</translation>
    </message>
    <message>
        <source>&amp;Stop and Quit</source>
        <translation>&amp;Detener y salir</translation>
    </message>
    <message>
        <source>&amp;Keep Working</source>
        <translation>&amp;Seguir trabajando</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryError</name>
    <message>
        <source>The rebuilt bytes came out of order.</source>
        <translation>Los bytes reconstruidos llegaron desordenados.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>The rebuilt piece differs from its line in the checksum list; the recovery data is of another split or damaged.</source>
        <translation>La parte reconstruida difiere de su línea en la lista de sumas de control; los datos de recuperación son de otra división o están dañados.</translation>
    </message>
    <message>
        <source>The piece changed while it was read.</source>
        <translation>La parte cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>The piece is shorter than when it was written.</source>
        <translation>La parte es más corta que cuando se escribió.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the recovery data.</source>
        <translation>No hay memoria suficiente para leer los datos de recuperación.</translation>
    </message>
    <message>
        <source>No sound description of the recovery set was found.</source>
        <translation>No se encontró ninguna descripción válida del conjunto de recuperación.</translation>
    </message>
    <message>
        <source>The recovery set describes no files.</source>
        <translation>El conjunto de recuperación no describe ningún archivo.</translation>
    </message>
    <message>
        <source>The recovery set lists a file twice.</source>
        <translation>El conjunto de recuperación enumera un archivo dos veces.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description lacks a file.</source>
        <translation>A la descripción del conjunto de recuperación le falta un archivo.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s slice size is larger than any of its files.</source>
        <translation>El tamaño de bloque del conjunto de recuperación es mayor que cualquiera de sus archivos.</translation>
    </message>
    <message>
        <source>The recovery set names a file outside its folder.</source>
        <translation>El conjunto de recuperación nombra un archivo fuera de su carpeta.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description of %1 is not sound.</source>
        <translation>La descripción de %1 en el conjunto de recuperación no es válida.</translation>
    </message>
    <message>
        <source>The recovery set describes %1 as longer than any file can be.</source>
        <translation>El conjunto de recuperación describe %1 como más largo de lo que puede ser un archivo.</translation>
    </message>
    <message>
        <source>The recovery set has too many slices.</source>
        <translation>El conjunto de recuperación tiene demasiados bloques.</translation>
    </message>
    <message>
        <source>The recovery set names a file twice.</source>
        <translation>El conjunto de recuperación nombra un archivo dos veces.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s checksums of %1 do not match its length.</source>
        <translation>Las sumas de control de %1 en el conjunto de recuperación no coinciden con su longitud.</translation>
    </message>
    <message>
        <source>The recovery data describes %1 as %2 bytes, longer than any piece beside it.</source>
        <translation>Los datos de recuperación describen %1 con %2 bytes, más que cualquier parte a su lado.</translation>
    </message>
    <message>
        <source>The recovery data has no checksums to check the rebuilt bytes against.</source>
        <translation>Los datos de recuperación no tienen sumas de control con las que comprobar los bytes reconstruidos.</translation>
    </message>
    <message>
        <source>The rebuilt bytes differ from the recovery data&apos;s own checksums; the recovery data is damaged or of another file.</source>
        <translation>Los bytes reconstruidos difieren de las sumas de control de los propios datos de recuperación; los datos de recuperación están dañados o son de otro archivo.</translation>
    </message>
    <message>
        <source>The assessment is not of this recovery set.</source>
        <translation>La evaluación no corresponde a este conjunto de recuperación.</translation>
    </message>
    <message>
        <source>There is not enough memory to rebuild the lost pieces.</source>
        <translation>No hay memoria suficiente para reconstruir las partes perdidas.</translation>
    </message>
    <message>
        <source>%1 slice is lost; the recovery data can rebuild %2.</source>
        <translation>Se ha perdido %1 bloque; los datos de recuperación pueden reconstruir %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; the recovery data can rebuild %2.</source>
        <translation>Se han perdido %1 bloques; los datos de recuperación pueden reconstruir %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; more than %2 are not rebuilt.</source>
        <translation>Se han perdido %1 bloques; no se reconstruyen más de %2.</translation>
    </message>
    <message>
        <source>The recovery slices present cannot rebuild these slices.</source>
        <translation>Los bloques de recuperación presentes no pueden reconstruir estos bloques.</translation>
    </message>
    <message>
        <source>The file changed while the lost slices were rebuilt.</source>
        <translation>El archivo cambió mientras se reconstruían los bloques perdidos.</translation>
    </message>
    <message>
        <source>The file changed while it was rebuilt.</source>
        <translation>El archivo cambió mientras se reconstruía.</translation>
    </message>
    <message>
        <source>The piece&apos;s first bytes changed after they were read.</source>
        <translation>Los primeros bytes de la parte cambiaron después de leerse.</translation>
    </message>
    <message>
        <source>The piece is empty.</source>
        <translation>La parte está vacía.</translation>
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
        <translation>los datos de recuperación pueden reconstruir %1 disco</translation>
    </message>
    <message>
        <source>the recovery data can rebuild %1 disks</source>
        <translation>los datos de recuperación pueden reconstruir %1 discos</translation>
    </message>
    <message>
        <source>: enough for the %1 disk not OK</source>
        <translation>: suficientes para el %1 disco que no está bien</translation>
    </message>
    <message>
        <source>: enough for the %1 disks not OK</source>
        <translation>: suficientes para los %1 discos que no están bien</translation>
    </message>
    <message>
        <source>: too few for the %1 disk not OK</source>
        <translation>: insuficientes para el %1 disco que no está bien</translation>
    </message>
    <message>
        <source>: too few for the %1 disks not OK</source>
        <translation>: insuficientes para los %1 discos que no están bien</translation>
    </message>
    <message>
        <source>the recovery data cannot be used: </source>
        <translation>los datos de recuperación no se pueden usar: </translation>
    </message>
</context>
<context>
    <name>velto::RepairPieces</name>
    <message>
        <source>Nothing was rebuilt.</source>
        <translation>No se reconstruyó nada.</translation>
    </message>
    <message>
        <source>The damaged Disk %1 was kept as %2.</source>
        <translation>El disco %1 dañado se conservó como %2.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 cannot be read (%3); remove it and repair again to have it rebuilt.</source>
        <translation>No se puede leer el disco %1 de %2 (%3); quítelo y vuelva a reparar para reconstruirlo.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged; remove it and repair again to have it rebuilt.</source>
        <translation>El disco %1 de %2 está dañado; quítelo y vuelva a reparar para reconstruirlo.</translation>
    </message>
    <message>
        <source>There is no recovery data %1 beside the pieces, or it cannot be read. Nothing was rebuilt.</source>
        <translation>No hay datos de recuperación %1 junto a las partes, o no se pueden leer. No se reconstruyó nada.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 is not of the pieces of %1. Nothing was rebuilt.</source>
        <translation>Los datos de recuperación %1.par2 no son de las partes de %1. No se reconstruyó nada.</translation>
    </message>
    <message>
        <source>Every disk is sound; nothing was rebuilt.</source>
        <translation>Todos los discos están bien; no se reconstruyó nada.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 describes %2 disks; the checksum list lists %3. Nothing was rebuilt.</source>
        <translation>Los datos de recuperación %1.par2 describen %2 discos; la lista de sumas de comprobación enumera %3. No se reconstruyó nada.</translation>
    </message>
    <message>
        <source>The repair was cancelled; nothing was rebuilt.</source>
        <translation>Se canceló la reparación; no se reconstruyó nada.</translation>
    </message>
</context>
<context>
    <name>velto::RunCommandLine</name>
    <message>
        <source>write error on standard output</source>
        <translation>error de escritura en la salida estándar</translation>
    </message>
    <message>
        <source>Try &apos;velto-splitter --help&apos; for more information.</source>
        <translation>Pruebe «velto-splitter --help» para más información.</translation>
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
        <translation>El disco está bien.</translation>
    </message>
    <message>
        <source>All %1 disks are OK.</source>
        <translation>Los %1 discos están bien.</translation>
    </message>
</context>
<context>
    <name>velto::SizePresets</name>
    <message>
        <source>Floppy disk, 1.44 MB</source>
        <translation>Disquete, 1,44 MB</translation>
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
        <translation>Memoria FAT32, 4 GiB - 1 byte</translation>
    </message>
    <message>
        <source>E-mail, 25 MB limit</source>
        <translation>Correo, límite de 25 MB</translation>
    </message>
</context>
<context>
    <name>velto::SourceWatch</name>
    <message>
        <source>%1 changed while it was being split. Nothing was kept.</source>
        <translation>%1 cambió mientras se dividía. No se conservó nada.</translation>
    </message>
</context>
<context>
    <name>velto::SplitChecksums</name>
    <message>
        <source>The checksums of the pieces could not be computed.</source>
        <translation>No se pudieron calcular las sumas de control de las partes.</translation>
    </message>
</context>
<context>
    <name>velto::SplitFile</name>
    <message>
        <source>Split Files Failed  or </source>
        <translation>Error al dividir, o </translation>
    </message>
    <message>
        <source> You did not choose a file</source>
        <translation>no eligió ningún archivo</translation>
    </message>
    <message>
        <source>The File have been successfully splitted.</source>
        <translation>El archivo se dividió correctamente.</translation>
    </message>
    <message>
        <source>The split was cancelled; nothing was kept.</source>
        <translation>Se canceló la división; no se conservó nada.</translation>
    </message>
    <message>
        <source>The file you specfied is less than the size you specifed, aborting.</source>
        <translation>El archivo indicado es menor que el tamaño de parte indicado; se cancela.</translation>
    </message>
    <message>
        <source>The piece size must be at least 1 byte.</source>
        <translation>El tamaño de las partes debe ser de al menos 1 byte.</translation>
    </message>
    <message>
        <source>A file can be cut into at most %1 pieces. Choose a larger piece size.</source>
        <translation>Un archivo puede dividirse en %1 partes como máximo. Elija un tamaño de parte mayor.</translation>
    </message>
    <message>
        <source> Delete the earlier pieces first?</source>
        <translation> ¿Borrar antes las partes anteriores?</translation>
    </message>
    <message>
        <source>%1 names a file whose name holds a backslash, which cannot be split: rename it first. Nothing was written.</source>
        <translation>%1 nombra un archivo cuyo nombre contiene una barra invertida, por lo que no puede dividirse: cámbiele el nombre primero. No se escribió nada.</translation>
    </message>
    <message>
        <source> does not hold the whole new set. Split again.</source>
        <translation> no contiene todas las partes nuevas. Vuelva a dividir el archivo.</translation>
    </message>
    <message>
        <source> is a folder, not a file.</source>
        <translation> es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The new pieces are put in place by the next split, join or verify of the file.</source>
        <translation>La próxima división, unión o verificación del archivo pondrá las partes nuevas en su sitio.</translation>
    </message>
    <message>
        <source>There is not enough room for the new pieces of %1 beside the earlier ones, which stay until the new ones are whole: %2 is needed and %3 is free.</source>
        <translation>No hay espacio suficiente para las partes nuevas de %1 junto a las anteriores, que se conservan hasta que las nuevas estén completas: se necesitan %2 y hay %3 libres.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> No se escribió nada.</translation>
    </message>
    <message>
        <source>The earlier pieces of %1 were deleted to make room.</source>
        <translation>Las partes anteriores de %1 se borraron para hacer sitio.</translation>
    </message>
    <message>
        <source> is a file, not a folder.</source>
        <translation> es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source> records a swap of pieces that cannot be read, so the pieces may be of two splits. Nothing was changed. Split the file again.</source>
        <translation> registra un intercambio de partes que no se puede leer, así que las partes pueden ser de dos divisiones. No se cambió nada. Vuelva a dividir el archivo.</translation>
    </message>
    <message>
        <source>The pieces of %1 would be %2 bytes, but %3 is on a FAT disk, which holds files of at most %4 bytes. Nothing was written. Choose a piece size of at most %4 bytes, or another folder for the pieces.</source>
        <translation>Las piezas de %1 tendrían %2 bytes, pero %3 está en un disco FAT, que admite archivos de %4 bytes como máximo. No se escribió nada. Elija un tamaño de pieza de %4 bytes como máximo u otra carpeta para las piezas.</translation>
    </message>
    <message>
        <source>One piece of %1 would be %2, but only %3 is free in %4. Nothing was written. Choose a smaller piece size, or another folder for the pieces.</source>
        <translation>Una pieza de %1 tendría %2, pero en %4 solo quedan %3 libres. No se escribió nada. Elija un tamaño de pieza menor u otra carpeta para las piezas.</translation>
    </message>
</context>
<context>
    <name>velto::SplitLimits</name>
    <message>
        <source>%1 would need %2 pieces; a split makes at most %3. Nothing was written. Choose a larger piece size.</source>
        <translation>%1 necesitaría %2 partes; una división produce como máximo %3. No se escribió nada. Elija un tamaño de parte mayor.</translation>
    </message>
    <message>
        <source>The piece names of %1 would be longer than the %2 bytes a file name may have here. Nothing was written. Rename the file to a shorter name.</source>
        <translation>Los nombres de las partes de %1 superarían los %2 bytes que puede tener aquí un nombre de archivo. No se escribió nada. Cambie el nombre del archivo por uno más corto.</translation>
    </message>
</context>
<context>
    <name>velto::SplitMarker</name>
    <message>
        <source>The split of %1 did not finish, so its pieces are not a whole set. Nothing was joined. Split the file again.</source>
        <translation>La división de %1 no terminó, así que sus partes no forman un conjunto completo. No se unió nada. Vuelva a dividir el archivo.</translation>
    </message>
</context>
<context>
    <name>velto::SplitOptionsFrame</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Recovery disks:</source>
        <translation>Discos de recuperación:</translation>
    </message>
    <message>
        <source>Extra Disks From Which Lost Or Damaged Disks Can Be Rebuilt</source>
        <translation>Discos adicionales con los que se pueden reconstruir discos perdidos o dañados</translation>
    </message>
    <message>
        <source>Pieces go to:</source>
        <translation>Piezas en:</translation>
    </message>
    <message>
        <source>The Folder In Which The Splitted Files Folder Is Made</source>
        <translation>La carpeta en la que se crea la carpeta Splitted Files</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Junto al archivo</translation>
    </message>
    <message>
        <source>Browse For A Folder For The Pieces</source>
        <translation>Buscar una carpeta para las piezas</translation>
    </message>
    <message>
        <source>Sizes that fit:</source>
        <translation>Tamaños útiles:</translation>
    </message>
    <message>
        <source>Writes A Size That Fits The Medium Into The Size Box</source>
        <translation>Escribe en la casilla de tamaño uno que se ajusta al soporte</translation>
    </message>
    <message>
        <source>Choose a size</source>
        <translation>Elija un tamaño</translation>
    </message>
    <message>
        <source>Equal parts:</source>
        <translation>Partes iguales:</translation>
    </message>
    <message>
        <source>How Many Pieces Of One Size</source>
        <translation>Cuántas piezas del mismo tamaño</translation>
    </message>
    <message>
        <source>Writes The Size That Cuts The File Into That Many Pieces Into The Size Box</source>
        <translation>Escribe en la casilla de tamaño el que divide el archivo en ese número de piezas</translation>
    </message>
    <message>
        <source>Checks The Pieces Of The Named Set And Offers To Repair Them</source>
        <translation>Comprueba las piezas del juego indicado y ofrece repararlas</translation>
    </message>
    <message>
        <source>Recovery disks</source>
        <translation>Discos de recuperación</translation>
    </message>
    <message>
        <source>Pieces go to</source>
        <translation>Piezas en</translation>
    </message>
    <message>
        <source>Choose folder for the pieces</source>
        <translation>Elegir la carpeta de las piezas</translation>
    </message>
    <message>
        <source>Sizes that fit</source>
        <translation>Tamaños útiles</translation>
    </message>
    <message>
        <source>Equal parts</source>
        <translation>Partes iguales</translation>
    </message>
    <message>
        <source>Set size for equal parts</source>
        <translation>Fijar el tamaño para partes iguales</translation>
    </message>
    <message>
        <source>Check the pieces</source>
        <translation>Comprobar las piezas</translation>
    </message>
    <message>
        <source>Folder For The Pieces</source>
        <translation>Carpeta de las piezas</translation>
    </message>
</context>
<context>
    <name>velto::SystemReason</name>
    <message>
        <source>File is read-only</source>
        <translation>El archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Not an ordinary file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Error desconocido %1</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>El archivo está en uso por otro programa</translation>
    </message>
</context>
<context>
    <name>velto::VerifyPieces</name>
    <message>
        <source>%1: its checksum could not be computed.</source>
        <translation>%1: no se pudo calcular su suma de control.</translation>
    </message>
</context>
<context>
    <name>velto::VerifyReport</name>
    <message>
        <source>1 of 1 disk is not OK</source>
        <translation>1 de 1 disco no está bien</translation>
    </message>
    <message>
        <source>1 of %1 disks is not OK</source>
        <translation>1 de %1 discos no está bien</translation>
    </message>
    <message>
        <source>%1 of %2 disks are not OK</source>
        <translation>%1 de %2 discos no están bien</translation>
    </message>
    <message>
        <source>cannot check: there is no checksum list %1</source>
        <translation>no se puede comprobar: no hay lista de sumas de control %1</translation>
    </message>
    <message>
        <source>cannot check: the checksum list %1 cannot be read</source>
        <translation>no se puede comprobar: no se puede leer la lista de sumas de control %1</translation>
    </message>
    <message>
        <source>no disks to check</source>
        <translation>no hay discos que comprobar</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Se canceló la comprobación.</translation>
    </message>
    <message>
        <source>the disks together differ from the file that was split</source>
        <translation>los discos juntos difieren del archivo que se dividió</translation>
    </message>
</context>
<context>
    <name>velto::frmMain</name>
    <message>
        <source>Split Module</source>
        <translation>Dividir archivos</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Filename For Splitting And Joining</source>
        <translation>El archivo que se divide o se une</translation>
    </message>
    <message>
        <source>Browse For File To Locate</source>
        <translation>Buscar el archivo</translation>
    </message>
    <message>
        <source>Split Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>The Amount Bytes For Each Splitted File</source>
        <translation>El tamaño de cada parte, en bytes</translation>
    </message>
    <message>
        <source>Let You To Use A Built-In Calcuator, For User Easy Interface</source>
        <translation>Abre la calculadora integrada</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Split The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Divide el archivo indicado. Lea el archivo Léame antes de usar esta opción.</translation>
    </message>
    <message>
        <source>Joins The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Une el archivo indicado. Lea el archivo Léame antes de usar esta opción.</translation>
    </message>
    <message>
        <source>About The Programmers And Technical Informations</source>
        <translation>Acerca de los autores e información técnica</translation>
    </message>
    <message>
        <source>Close This Program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Split Size</source>
        <translation>Tamaño de las partes</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Open File For Splitting And Joinning</source>
        <translation>Abrir un archivo para dividir o unir</translation>
    </message>
    <message>
        <source>It must have to be integer.</source>
        <translation>Debe ser un número entero.</translation>
    </message>
    <message>
        <source>Free some space, or split again and let the earlier pieces be deleted first.</source>
        <translation>Libere espacio, o vuelva a dividir y deje que se borren antes las partes anteriores.</translation>
    </message>
    <message>
        <source>Shows Or Hides The Options Of The Split</source>
        <translation>Muestra u oculta las opciones de la división</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>The split size must be a whole number of bytes, from %1 to %2.</source>
        <translation>El tamaño de las piezas debe ser un número entero de bytes, de %1 a %2.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces under Options &gt;&gt;, then split again.</source>
        <translation>Elija otra carpeta para las piezas en Opciones &gt;&gt; y vuelva a dividir.</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparar</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Options</source>
        <translation>&lt;&lt; &amp;Opciones</translation>
    </message>
    <message>
        <source>Name the file in the name box first: its length sets the size of the parts.</source>
        <translation>Indique primero el archivo en la casilla del nombre: su longitud fija el tamaño de las partes.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size.</source>
        <translation>%1 (%2 bytes) no se puede dividir en %3 piezas del mismo tamaño.</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ocultar opciones</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Mostrar opciones</translation>
    </message>
</context>
</TS>
