<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>velto::AboutText</name>
    <message>
        <source>Velto File Splitter r1.0 beta release</source>
        <translation>Velto File Splitter r1.0, versão beta</translation>
    </message>
    <message>
        <source>Copyright (C) 2001 The Velto Team. All rights reserved.</source>
        <translation>Copyright (C) 2001 The Velto Team. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Programming: the Velto core developer
Design and splitting module: the Velto engine team
Calculator module: based on the Velto tools team&apos;s calculator sample
Button control: the Velto interface team
Ideas: the Velto product lead and the Velto support lead
Crew: the Velto testers, the Velto translators and
the Velto documentation writer</source>
        <translation>Programação: o desenvolvedor principal do Velto
Projeto e módulo de divisão: a equipe do motor do Velto
Módulo da calculadora: baseado no exemplo de calculadora da equipe de ferramentas do Velto
Controle de botão: a equipe de interface do Velto
Ideias: o líder de produto e o líder de suporte do Velto
Equipe: os testadores, os tradutores e
o redator da documentação do Velto</translation>
    </message>
    <message>
        <source>Dedicated to everyone who ever carried a file home on floppy disks.</source>
        <translation>Dedicado a todos que um dia levaram um arquivo para casa em disquetes.</translation>
    </message>
    <message>
        <source>For technical supports &amp; bugs report
please mail to:</source>
        <translation>Para suporte técnico e relatos de erros,
escreva para:</translation>
    </message>
    <message>
        <source>NOTE: If you like this program, please send a
mail to me, and please, try to distribute this
program anywhere (CD-ROM, Web-Site, etc.), but
please keep the file original for redistribution.</source>
        <translation>NOTA: Se você gostar deste programa, mande-me
um e-mail e, por favor, tente distribuí-lo
em qualquer lugar (CD-ROM, site etc.), mas
redistribua o arquivo original sem alterá-lo.</translation>
    </message>
    <message>
        <source>functioned program with module support for fastest
splitting. So, please distribute freely...</source>
        <translation>programa funcional com suporte a módulos para a divisão
mais rápida. Então, por favor, distribua à vontade…</translation>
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
        <translation>Visor</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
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
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Dividido por</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Apagar</translation>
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
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Não é possível dividir por zero</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>O resultado é grande demais</translation>
    </message>
</context>
<context>
    <name>velto::CliObserver</name>
    <message>
        <source>recovery</source>
        <translation>recuperação</translation>
    </message>
</context>
<context>
    <name>velto::CommandLine</name>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>a opção &apos;%1&apos; requer um argumento</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção &apos;%1&apos; não reconhecida</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>comando ausente</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando &apos;%1&apos; desconhecido</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando &apos;%1&apos; a mais</translation>
    </message>
    <message>
        <source>%1: the piece size is only for split</source>
        <translation>%1: o tamanho das partes só vale para split</translation>
    </message>
    <message>
        <source>%1: recovery volumes are only for split</source>
        <translation>%1: volumes de recuperação só valem para split</translation>
    </message>
    <message>
        <source>invalid recovery count &apos;%1&apos;: give 0 to %2</source>
        <translation>número de volumes de recuperação &apos;%1&apos; inválido: informe de 0 a %2</translation>
    </message>
    <message>
        <source>%1: %2 is only for split</source>
        <translation>%1: %2 só serve para split</translation>
    </message>
    <message>
        <source>invalid piece size &apos;%1&apos;: give 1 to %2 bytes, a number with K, M or G, &apos;floppy&apos;, &apos;cd&apos; or a preset (see --help)</source>
        <translation>tamanho de pedaço inválido &quot;%1&quot;: indique de 1 a %2 bytes, um número com K, M ou G, &quot;floppy&quot;, &quot;cd&quot; ou um tamanho predefinido (veja --help)</translation>
    </message>
    <message>
        <source>give either --size or --parts, not both</source>
        <translation>indique --size ou --parts, não os dois</translation>
    </message>
    <message>
        <source>invalid number of parts &apos;%1&apos;: give 1 to %2</source>
        <translation>número de partes inválido &quot;%1&quot;: indique de 1 a %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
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
        <translation>Falha ao dividir: %1</translation>
    </message>
    <message>
        <source>Split finished: %1</source>
        <translation>Divisão concluída: %1</translation>
    </message>
    <message>
        <source>Join failed: %1</source>
        <translation>Falha ao juntar: %1</translation>
    </message>
    <message>
        <source>Join finished: %1</source>
        <translation>Junção concluída: %1</translation>
    </message>
    <message>
        <source>Verify failed: %1</source>
        <translation>Falha na verificação: %1</translation>
    </message>
    <message>
        <source>Verify finished: %1</source>
        <translation>Verificação concluída: %1</translation>
    </message>
    <message>
        <source>Joining %1</source>
        <translation>Juntando %1</translation>
    </message>
    <message>
        <source>Splitting %1</source>
        <translation>Dividindo %1</translation>
    </message>
    <message>
        <source>Pieces in: %1</source>
        <translation>Partes em: %1</translation>
    </message>
</context>
<context>
    <name>velto::EarlierSetQuestion</name>
    <message>
        <source>&amp;Delete and Split</source>
        <translation>&amp;Apagar e dividir</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Mantê-las</translation>
    </message>
</context>
<context>
    <name>velto::FailureText</name>
    <message>
        <source>Free some space and split again.</source>
        <translation>Libere espaço e divida de novo.</translation>
    </message>
    <message>
        <source>Free some space and join again.</source>
        <translation>Libere espaço e junte de novo.</translation>
    </message>
    <message>
        <source>Choose a smaller piece size.</source>
        <translation>Escolha um tamanho de parte menor.</translation>
    </message>
    <message>
        <source>Copy the file to a disk you can write to and split it there.</source>
        <translation>Copie o arquivo para um disco gravável e divida-o lá.</translation>
    </message>
    <message>
        <source>Copy the pieces to a disk you can write to and join them there.</source>
        <translation>Copie as partes para um disco gravável e junte-as lá.</translation>
    </message>
    <message>
        <source>Give the file a shorter name and split again.</source>
        <translation>Dê ao arquivo um nome mais curto e divida de novo.</translation>
    </message>
    <message>
        <source>Close the program that uses it and try again.</source>
        <translation>Feche o programa que o usa e tente de novo.</translation>
    </message>
    <message>
        <source>Close some programs and try again.</source>
        <translation>Feche alguns programas e tente de novo.</translation>
    </message>
    <message>
        <source>There is not enough memory for the copy. Close some programs and try again.</source>
        <translation>Não há memória suficiente para a cópia. Feche alguns programas e tente de novo.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um arquivo.</translation>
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
  ou:  velto-splitter ARQUIVO
  ou:  velto-splitter split ARQUIVO [--size TAMANHO | --parts N] [--recovery N]
                                [--output DIR] [--replace]
  ou:  velto-splitter join MARCADOR
  ou:  velto-splitter verify MARCADOR
  ou:  velto-splitter repair MARCADOR
Divide um arquivo em partes numeradas, uma por disco, e junta-as de novo.
Sem argumentos, a janela se abre; com um único ARQUIVO existente, ela se abre
com ARQUIVO no campo de nome. A janela precisa de uma tela.

  split ARQUIVO       grava as partes de ARQUIVO na pasta
                      &apos;BASE Splitted Files&apos; ao lado dele (BASE é o nome de
                      ARQUIVO sem a extensão), com um marcador vazio com o
                      nome de ARQUIVO, as partes &apos;NOME Disk 1&apos;, &apos;NOME Disk 2&apos;,
                      ... e a lista de somas de verificação NOME.sha256 (como
                      &apos;sha256sum&apos; a imprime); com --recovery N, também os
                      dados de recuperação PAR2 NOME.par2 e N volumes
                      NOME.vol*.par2, também listados.
                      Uma nova divisão do mesmo arquivo grava as suas partes ao
                      lado das anteriores e só as coloca no lugar quando estão
                      completas; uma divisão interrompida deixa, portanto, as
                      partes anteriores intactas
  join MARCADOR       reconstrói o arquivo no lugar do marcador a partir das
                      partes ao lado; as partes são mantidas. Com a lista de
                      somas de verificação, só as partes listadas são juntadas
                      e o arquivo só é substituído se todas conferirem; discos
                      ausentes ou danificados são reconstruídos com os dados
                      de recuperação quando eles bastam. MARCADOR também pode
                      ser uma das partes ou a pasta delas; um marcador
                      ausente é criado
  verify MARCADOR     confere as partes com a lista NOME.sha256 ao lado do
                      marcador, sem juntá-las; uma linha por disco, com o nome
                      escrito como &apos;sha256sum&apos; o escreve; com dados de
                      recuperação, uma última linha na saída de erros diz
                      quantos discos eles podem reconstruir
  repair MARCADOR     cria de novo as partes ausentes com os dados de
                      recuperação, como arquivos novos; uma parte danificada
                      é antes guardada como &apos;NOME Disk N.damaged&apos; e depois
                      criada de novo no lugar dela

  -s, --size=TAMANHO  tamanho das partes em bytes, de 1 a %3 (padrão
                      %1); o sufixo K, M ou G conta 1024, 1024^2 ou 1024^3
                      bytes; &apos;floppy&apos; é %1 e &apos;cd&apos; é 734003200; -s700K é o
                      mesmo que --size 700K
                      Tamanhos que cabem em mídias: &apos;floppy144&apos;, &apos;zip&apos;,
                      &apos;cd650&apos;, &apos;cd700&apos;, &apos;dvd&apos;, &apos;fat32&apos; (4294967295, o maior
                      arquivo em FAT32) e &apos;mail&apos; (18000000)
      --parts=N       divide ARQUIVO em N partes do mesmo tamanho (1 a %2)
  -o, --output=PASTA  cria a pasta &apos;BASE Splitted Files&apos; em PASTA em vez
                      de ao lado de ARQUIVO
  -r, --recovery=N    grava N volumes de recuperação, de 0 a 255 (padrão 0),
                      cada um do tamanho de uma parte: quaisquer N discos
                      perdidos ou danificados podem então ser reconstruídos,
                      com join ou com &apos;par2 repair&apos;
      --replace       se o disco não puder guardar as partes novas ao lado das
                      anteriores, apagar antes as anteriores (sem esta opção,
                      essa divisão é recusada e não grava nada)
  -h, --help          mostra esta ajuda e sai
  -V, --version       mostra a versão e sai

Limites: uma divisão cria no máximo %2 partes. O nome de cada parte, o nome de
ARQUIVO seguido de &apos; Disk&apos; e do número da parte, deve caber no limite de nomes
do sistema de arquivos: 255 bytes nos sistemas de arquivos Linux comuns.

As mensagens vão para a saída de erros; num terminal, também aparece ali uma
linha de progresso. Ctrl+C, SIGTERM ou SIGHUP interrompe uma divisão ou junção
e apaga o que ela gravou; em seguida o programa termina por esse sinal.

Status de saída:
  0  sucesso: a tarefa foi feita, ou todos os discos passaram na verificação
  1  a tarefa falhou ou foi recusada (a mensagem diz por quê), ou um disco
     não passou na verificação
  2  erro de uso: a linha de comando estava errada, ou a janela foi pedida
     sem tela
  130, 143, 129  interrompido por Ctrl+C, SIGTERM ou SIGHUP, após a limpeza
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
        <translation>Libere espaço, ou divida de novo com --replace para apagar antes as partes anteriores.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size. Nothing was written.</source>
        <translation>%1 (%2 bytes) não pode ser dividido em %3 pedaços do mesmo tamanho. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces with --output DIR.</source>
        <translation>Escolha outra pasta para os pedaços com --output PASTA.</translation>
    </message>
</context>
<context>
    <name>velto::JoinChecks</name>
    <message>
        <source>Disk %1 of %2 is missing. Nothing was joined.</source>
        <translation>O disco %1 de %2 está ausente. Nada foi juntado.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 has the wrong size. Nothing was joined.</source>
        <translation>O disco %1 de %2 tem o tamanho errado. Nada foi juntado.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged: its contents differ from when the file was split. Nothing was joined.</source>
        <translation>O disco %1 de %2 está danificado: o conteúdo difere do que tinha quando o arquivo foi dividido. Nada foi juntado.</translation>
    </message>
    <message>
        <source>The joined file differs from the file that was split. Nothing was joined.</source>
        <translation>O arquivo juntado difere do arquivo que foi dividido. Nada foi juntado.</translation>
    </message>
    <message>
        <source>The checksum list %1 cannot be read. Nothing was joined. Delete it to join the pieces without checking them.</source>
        <translation>Não é possível ler a lista de somas de verificação %1. Nada foi juntado. Apague-a para juntar as partes sem verificá-las.</translation>
    </message>
</context>
<context>
    <name>velto::JoinFile</name>
    <message>
        <source>The file could not be located or, </source>
        <translation>O arquivo não foi encontrado, ou </translation>
    </message>
    <message>
        <source>You did not choose a file</source>
        <translation>você não escolheu um arquivo</translation>
    </message>
    <message>
        <source>The Files have been successfully joined.</source>
        <translation>As partes foram juntadas com sucesso.</translation>
    </message>
    <message>
        <source>The join was cancelled; nothing was kept.</source>
        <translation>A junção foi cancelada; nada foi mantido.</translation>
    </message>
    <message>
        <source>Disk %1 could not be rebuilt whole from the recovery data.</source>
        <translation>Não foi possível reconstruir o disco %1 inteiro a partir dos dados de recuperação.</translation>
    </message>
    <message>
        <source>A join takes at most %1 pieces.</source>
        <translation>Uma junção aceita no máximo %1 partes.</translation>
    </message>
    <message>
        <source>The pieces of %1 are in %2; choose %2/%1 to join them.</source>
        <translation>Os pedaços de %1 estão em %2; escolha %2/%1 para juntá-los.</translation>
    </message>
</context>
<context>
    <name>velto::JoinPass</name>
    <message>
        <source>%1 shrank while it was joined.</source>
        <translation>%1 diminuiu enquanto era juntado.</translation>
    </message>
</context>
<context>
    <name>velto::JoinRebuild</name>
    <message>
        <source>Disk %1 of %2 was missing and has been rebuilt from the recovery data.</source>
        <translation>O disco %1 de %2 estava ausente e foi reconstruído a partir dos dados de recuperação.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged and has been rebuilt from the recovery data.</source>
        <translation>O disco %1 de %2 estava danificado e foi reconstruído a partir dos dados de recuperação.</translation>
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
        <translation>O disco %1 de %2 está ausente</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged</source>
        <translation>O disco %1 de %2 está danificado</translation>
    </message>
    <message>
        <source>%1 of %2 are missing</source>
        <translation>Os discos %1 de %2 estão ausentes</translation>
    </message>
    <message>
        <source>%1 of %2 are damaged</source>
        <translation>Os discos %1 de %2 estão danificados</translation>
    </message>
    <message>
        <source>%1 of %2 are missing or damaged</source>
        <translation>Os discos %1 de %2 estão ausentes ou danificados</translation>
    </message>
    <message>
        <source>Nothing was joined.</source>
        <translation>Nada foi juntado.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disk.</source>
        <translation>; os dados de recuperação podem reconstruir %1 disco.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disks.</source>
        <translation>; os dados de recuperação podem reconstruir %1 discos.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was missing; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>O disco %1 de %2 estava ausente; o que os dados de recuperação reconstruíram dele difere do que era quando o arquivo foi dividido. Nada foi juntado.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>O disco %1 de %2 estava danificado; o que os dados de recuperação reconstruíram dele difere do que era quando o arquivo foi dividido. Nada foi juntado.</translation>
    </message>
</context>
<context>
    <name>velto::JoinTarget</name>
    <message>
        <source>%1 holds no pieces to join.</source>
        <translation>%1 não contém partes para juntar.</translation>
    </message>
    <message>
        <source>%1 holds the pieces of more than one file: %2. Choose a piece of the one to join.</source>
        <translation>%1 contém partes de mais de um arquivo: %2. Escolha uma parte daquele que quer juntar.</translation>
    </message>
</context>
<context>
    <name>velto::LaterPieces</name>
    <message>
        <source>Disk %1 is missing, but later disks are there. Nothing was joined.</source>
        <translation>O disco %1 está ausente, mas há discos posteriores. Nada foi juntado.</translation>
    </message>
</context>
<context>
    <name>velto::Launch</name>
    <message>
        <source>cannot open a window: no display. Use split, join or verify from a shell; see --help.</source>
        <translation>não é possível abrir uma janela: sem tela. Use split, join ou verify num shell; veja --help.</translation>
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
        <translation>AUSENTE</translation>
    </message>
    <message>
        <source>WRONG SIZE</source>
        <translation>TAMANHO ERRADO</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>DANIFICADO</translation>
    </message>
    <message>
        <source>UNREADABLE</source>
        <translation>ILEGÍVEL</translation>
    </message>
    <message>
        <source>UNCHECKED</source>
        <translation>NÃO VERIFICADO</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Dividindo</translation>
    </message>
    <message>
        <source>Joining</source>
        <translation>Juntando</translation>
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
        <translation>O caminho do arquivo escolhido é longo demais.</translation>
    </message>
</context>
<context>
    <name>velto::QuitQuestion</name>
    <message>
        <source>A split is running. Stop it and quit?</source>
        <translation>Uma divisão está em andamento. Interrompê-la e sair?</translation>
    </message>
    <message>
        <source>A join is running. Stop it and quit?</source>
        <translation>Uma junção está em andamento. Interrompê-la e sair?</translation>
    </message>
    <message>
        <source>A verify is running. Stop it and quit?</source>
        <translation>Uma verificação está em andamento. Interrompê-la e sair?</translation>
    </message>
    <message>
        <source>&amp;Stop and Quit</source>
        <translation>&amp;Interromper e sair</translation>
    </message>
    <message>
        <source>&amp;Keep Working</source>
        <translation>&amp;Continuar</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryError</name>
    <message>
        <source>The rebuilt bytes came out of order.</source>
        <translation>Os bytes reconstruídos chegaram fora de ordem.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>The rebuilt piece differs from its line in the checksum list; the recovery data is of another split or damaged.</source>
        <translation>A parte reconstruída difere de sua linha na lista de somas de verificação; os dados de recuperação são de outra divisão ou estão danificados.</translation>
    </message>
    <message>
        <source>The piece changed while it was read.</source>
        <translation>A parte mudou enquanto era lida.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>The piece is shorter than when it was written.</source>
        <translation>A parte está menor do que quando foi gravada.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the recovery data.</source>
        <translation>Não há memória suficiente para ler os dados de recuperação.</translation>
    </message>
    <message>
        <source>No sound description of the recovery set was found.</source>
        <translation>Não foi encontrada nenhuma descrição válida do conjunto de recuperação.</translation>
    </message>
    <message>
        <source>The recovery set describes no files.</source>
        <translation>O conjunto de recuperação não descreve nenhum arquivo.</translation>
    </message>
    <message>
        <source>The recovery set lists a file twice.</source>
        <translation>O conjunto de recuperação lista um arquivo duas vezes.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description lacks a file.</source>
        <translation>Falta um arquivo na descrição do conjunto de recuperação.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s slice size is larger than any of its files.</source>
        <translation>O tamanho de bloco do conjunto de recuperação é maior que qualquer um de seus arquivos.</translation>
    </message>
    <message>
        <source>The recovery set names a file outside its folder.</source>
        <translation>O conjunto de recuperação indica um arquivo fora de sua pasta.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description of %1 is not sound.</source>
        <translation>A descrição de %1 no conjunto de recuperação não é válida.</translation>
    </message>
    <message>
        <source>The recovery set describes %1 as longer than any file can be.</source>
        <translation>O conjunto de recuperação descreve %1 como maior do que um arquivo pode ser.</translation>
    </message>
    <message>
        <source>The recovery set has too many slices.</source>
        <translation>O conjunto de recuperação tem blocos demais.</translation>
    </message>
    <message>
        <source>The recovery set names a file twice.</source>
        <translation>O conjunto de recuperação indica um arquivo duas vezes.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s checksums of %1 do not match its length.</source>
        <translation>As somas de verificação de %1 no conjunto de recuperação não correspondem ao seu tamanho.</translation>
    </message>
    <message>
        <source>The recovery data describes %1 as %2 bytes, longer than any piece beside it.</source>
        <translation>Os dados de recuperação descrevem %1 com %2 bytes, mais do que qualquer parte ao lado.</translation>
    </message>
    <message>
        <source>The recovery data has no checksums to check the rebuilt bytes against.</source>
        <translation>Os dados de recuperação não têm somas de verificação para conferir os bytes reconstruídos.</translation>
    </message>
    <message>
        <source>The rebuilt bytes differ from the recovery data&apos;s own checksums; the recovery data is damaged or of another file.</source>
        <translation>Os bytes reconstruídos diferem das somas de verificação dos próprios dados de recuperação; os dados de recuperação estão danificados ou são de outro arquivo.</translation>
    </message>
    <message>
        <source>The assessment is not of this recovery set.</source>
        <translation>A avaliação não é deste conjunto de recuperação.</translation>
    </message>
    <message>
        <source>There is not enough memory to rebuild the lost pieces.</source>
        <translation>Não há memória suficiente para reconstruir as partes perdidas.</translation>
    </message>
    <message>
        <source>%1 slice is lost; the recovery data can rebuild %2.</source>
        <translation>%1 bloco foi perdido; os dados de recuperação podem reconstruir %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; the recovery data can rebuild %2.</source>
        <translation>%1 blocos foram perdidos; os dados de recuperação podem reconstruir %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; more than %2 are not rebuilt.</source>
        <translation>%1 blocos foram perdidos; não são reconstruídos mais de %2.</translation>
    </message>
    <message>
        <source>The recovery slices present cannot rebuild these slices.</source>
        <translation>Os blocos de recuperação presentes não podem reconstruir esses blocos.</translation>
    </message>
    <message>
        <source>The file changed while the lost slices were rebuilt.</source>
        <translation>O arquivo mudou enquanto os blocos perdidos eram reconstruídos.</translation>
    </message>
    <message>
        <source>The file changed while it was rebuilt.</source>
        <translation>O arquivo mudou enquanto era reconstruído.</translation>
    </message>
    <message>
        <source>The piece&apos;s first bytes changed after they were read.</source>
        <translation>Os primeiros bytes da parte mudaram depois de lidos.</translation>
    </message>
    <message>
        <source>The piece is empty.</source>
        <translation>A parte está vazia.</translation>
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
        <translation>os dados de recuperação podem reconstruir %1 disco</translation>
    </message>
    <message>
        <source>the recovery data can rebuild %1 disks</source>
        <translation>os dados de recuperação podem reconstruir %1 discos</translation>
    </message>
    <message>
        <source>: enough for the %1 disk not OK</source>
        <translation>: suficientes para o %1 disco com problema</translation>
    </message>
    <message>
        <source>: enough for the %1 disks not OK</source>
        <translation>: suficientes para os %1 discos com problema</translation>
    </message>
    <message>
        <source>: too few for the %1 disk not OK</source>
        <translation>: insuficientes para o %1 disco com problema</translation>
    </message>
    <message>
        <source>: too few for the %1 disks not OK</source>
        <translation>: insuficientes para os %1 discos com problema</translation>
    </message>
    <message>
        <source>the recovery data cannot be used: </source>
        <translation>os dados de recuperação não podem ser usados: </translation>
    </message>
</context>
<context>
    <name>velto::RepairPieces</name>
    <message>
        <source>Nothing was rebuilt.</source>
        <translation>Nada foi reconstruído.</translation>
    </message>
    <message>
        <source>The damaged Disk %1 was kept as %2.</source>
        <translation>O disco %1 danificado foi guardado como %2.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 cannot be read (%3); remove it and repair again to have it rebuilt.</source>
        <translation>Não é possível ler o disco %1 de %2 (%3); remova-o e repare de novo para reconstruí-lo.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged; remove it and repair again to have it rebuilt.</source>
        <translation>O disco %1 de %2 está danificado; remova-o e repare de novo para reconstruí-lo.</translation>
    </message>
    <message>
        <source>There is no recovery data %1 beside the pieces, or it cannot be read. Nothing was rebuilt.</source>
        <translation>Não há dados de recuperação %1 ao lado das partes, ou eles não podem ser lidos. Nada foi reconstruído.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 is not of the pieces of %1. Nothing was rebuilt.</source>
        <translation>Os dados de recuperação %1.par2 não são das partes de %1. Nada foi reconstruído.</translation>
    </message>
    <message>
        <source>Every disk is sound; nothing was rebuilt.</source>
        <translation>Todos os discos estão em ordem; nada foi reconstruído.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 describes %2 disks; the checksum list lists %3. Nothing was rebuilt.</source>
        <translation>Os dados de recuperação %1.par2 descrevem %2 discos; a lista de somas de verificação lista %3. Nada foi reconstruído.</translation>
    </message>
    <message>
        <source>The repair was cancelled; nothing was rebuilt.</source>
        <translation>O reparo foi cancelado; nada foi reconstruído.</translation>
    </message>
</context>
<context>
    <name>velto::RunCommandLine</name>
    <message>
        <source>write error on standard output</source>
        <translation>erro de escrita na saída padrão</translation>
    </message>
    <message>
        <source>Try &apos;velto-splitter --help&apos; for more information.</source>
        <translation>Experimente &apos;velto-splitter --help&apos; para mais informações.</translation>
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
        <translation>O disco está em ordem.</translation>
    </message>
    <message>
        <source>All %1 disks are OK.</source>
        <translation>Os %1 discos estão em ordem.</translation>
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
        <translation>Pen drive FAT32, 4 GiB - 1 byte</translation>
    </message>
    <message>
        <source>E-mail, 25 MB limit</source>
        <translation>E-mail, limite de 25 MB</translation>
    </message>
</context>
<context>
    <name>velto::SourceWatch</name>
    <message>
        <source>%1 changed while it was being split. Nothing was kept.</source>
        <translation>%1 mudou enquanto era dividido. Nada foi mantido.</translation>
    </message>
</context>
<context>
    <name>velto::SplitChecksums</name>
    <message>
        <source>The checksums of the pieces could not be computed.</source>
        <translation>Não foi possível calcular as somas de verificação das partes.</translation>
    </message>
</context>
<context>
    <name>velto::SplitFile</name>
    <message>
        <source>Split Files Failed  or </source>
        <translation>Falha ao dividir, ou </translation>
    </message>
    <message>
        <source> You did not choose a file</source>
        <translation>você não escolheu um arquivo</translation>
    </message>
    <message>
        <source>The File have been successfully splitted.</source>
        <translation>O arquivo foi dividido com sucesso.</translation>
    </message>
    <message>
        <source>The split was cancelled; nothing was kept.</source>
        <translation>A divisão foi cancelada; nada foi mantido.</translation>
    </message>
    <message>
        <source>The file you specfied is less than the size you specifed, aborting.</source>
        <translation>O arquivo indicado é menor que o tamanho de parte indicado; operação cancelada.</translation>
    </message>
    <message>
        <source>The piece size must be at least 1 byte.</source>
        <translation>O tamanho das partes deve ser de pelo menos 1 byte.</translation>
    </message>
    <message>
        <source>A file can be cut into at most %1 pieces. Choose a larger piece size.</source>
        <translation>Um arquivo pode ser dividido em no máximo %1 partes. Escolha um tamanho de parte maior.</translation>
    </message>
    <message>
        <source> Delete the earlier pieces first?</source>
        <translation> Apagar antes as partes anteriores?</translation>
    </message>
    <message>
        <source>%1 names a file whose name holds a backslash, which cannot be split: rename it first. Nothing was written.</source>
        <translation>%1 indica um arquivo cujo nome contém uma barra invertida e que, por isso, não pode ser dividido: renomeie-o primeiro. Nada foi gravado.</translation>
    </message>
    <message>
        <source> does not hold the whole new set. Split again.</source>
        <translation> não contém todas as partes novas. Divida o arquivo de novo.</translation>
    </message>
    <message>
        <source> is a folder, not a file.</source>
        <translation> é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>The new pieces are put in place by the next split, join or verify of the file.</source>
        <translation>A próxima divisão, junção ou verificação do arquivo colocará as partes novas no lugar.</translation>
    </message>
    <message>
        <source>There is not enough room for the new pieces of %1 beside the earlier ones, which stay until the new ones are whole: %2 is needed and %3 is free.</source>
        <translation>Não há espaço suficiente para as partes novas de %1 ao lado das anteriores, que ficam até que as novas estejam completas: são necessários %2 e há %3 livres.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nada foi gravado.</translation>
    </message>
    <message>
        <source>The earlier pieces of %1 were deleted to make room.</source>
        <translation>As partes anteriores de %1 foram apagadas para liberar espaço.</translation>
    </message>
    <message>
        <source> is a file, not a folder.</source>
        <translation> é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source> records a swap of pieces that cannot be read, so the pieces may be of two splits. Nothing was changed. Split the file again.</source>
        <translation> registra uma troca de partes que não pode ser lida, então as partes podem ser de duas divisões. Nada foi alterado. Divida o arquivo de novo.</translation>
    </message>
    <message>
        <source>The pieces of %1 would be %2 bytes, but %3 is on a FAT disk, which holds files of at most %4 bytes. Nothing was written. Choose a piece size of at most %4 bytes, or another folder for the pieces.</source>
        <translation>Os pedaços de %1 teriam %2 bytes, mas %3 está num disco FAT, que aceita arquivos de no máximo %4 bytes. Nada foi gravado. Escolha um tamanho de no máximo %4 bytes ou outra pasta para os pedaços.</translation>
    </message>
    <message>
        <source>One piece of %1 would be %2, but only %3 is free in %4. Nothing was written. Choose a smaller piece size, or another folder for the pieces.</source>
        <translation>Um pedaço de %1 teria %2, mas só há %3 livres em %4. Nada foi gravado. Escolha um tamanho menor ou outra pasta para os pedaços.</translation>
    </message>
</context>
<context>
    <name>velto::SplitLimits</name>
    <message>
        <source>%1 would need %2 pieces; a split makes at most %3. Nothing was written. Choose a larger piece size.</source>
        <translation>%1 precisaria de %2 partes; uma divisão gera no máximo %3. Nada foi gravado. Escolha um tamanho de parte maior.</translation>
    </message>
    <message>
        <source>The piece names of %1 would be longer than the %2 bytes a file name may have here. Nothing was written. Rename the file to a shorter name.</source>
        <translation>Os nomes das partes de %1 passariam dos %2 bytes que um nome de arquivo pode ter aqui. Nada foi gravado. Renomeie o arquivo com um nome mais curto.</translation>
    </message>
</context>
<context>
    <name>velto::SplitMarker</name>
    <message>
        <source>The split of %1 did not finish, so its pieces are not a whole set. Nothing was joined. Split the file again.</source>
        <translation>A divisão de %1 não terminou, então suas partes não formam um conjunto completo. Nada foi juntado. Divida o arquivo de novo.</translation>
    </message>
</context>
<context>
    <name>velto::SplitOptionsFrame</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Recovery disks:</source>
        <translation>Discos de recuperação:</translation>
    </message>
    <message>
        <source>Extra Disks From Which Lost Or Damaged Disks Can Be Rebuilt</source>
        <translation>Discos extras a partir dos quais discos perdidos ou danificados podem ser reconstruídos</translation>
    </message>
    <message>
        <source>Pieces go to:</source>
        <translation>Pedaços em:</translation>
    </message>
    <message>
        <source>The Folder In Which The Splitted Files Folder Is Made</source>
        <translation>A pasta em que a pasta Splitted Files é criada</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Ao lado do arquivo</translation>
    </message>
    <message>
        <source>Browse For A Folder For The Pieces</source>
        <translation>Procurar uma pasta para os pedaços</translation>
    </message>
    <message>
        <source>Sizes that fit:</source>
        <translation>Tamanhos que cabem:</translation>
    </message>
    <message>
        <source>Writes A Size That Fits The Medium Into The Size Box</source>
        <translation>Escreve na caixa de tamanho um tamanho que cabe na mídia</translation>
    </message>
    <message>
        <source>Choose a size</source>
        <translation>Escolha um tamanho</translation>
    </message>
    <message>
        <source>Equal parts:</source>
        <translation>Partes iguais:</translation>
    </message>
    <message>
        <source>How Many Pieces Of One Size</source>
        <translation>Quantos pedaços do mesmo tamanho</translation>
    </message>
    <message>
        <source>Writes The Size That Cuts The File Into That Many Pieces Into The Size Box</source>
        <translation>Escreve na caixa de tamanho o tamanho que divide o arquivo nesse número de pedaços</translation>
    </message>
    <message>
        <source>Checks The Pieces Of The Named Set And Offers To Repair Them</source>
        <translation>Verifica os pedaços do conjunto indicado e oferece repará-los</translation>
    </message>
    <message>
        <source>Recovery disks</source>
        <translation>Discos de recuperação</translation>
    </message>
    <message>
        <source>Pieces go to</source>
        <translation>Pedaços em</translation>
    </message>
    <message>
        <source>Choose folder for the pieces</source>
        <translation>Escolher a pasta dos pedaços</translation>
    </message>
    <message>
        <source>Sizes that fit</source>
        <translation>Tamanhos que cabem</translation>
    </message>
    <message>
        <source>Equal parts</source>
        <translation>Partes iguais</translation>
    </message>
    <message>
        <source>Set size for equal parts</source>
        <translation>Definir o tamanho para partes iguais</translation>
    </message>
    <message>
        <source>Check the pieces</source>
        <translation>Verificar os pedaços</translation>
    </message>
    <message>
        <source>Folder For The Pieces</source>
        <translation>Pasta dos pedaços</translation>
    </message>
</context>
<context>
    <name>velto::SystemReason</name>
    <message>
        <source>File is read-only</source>
        <translation>O arquivo é somente leitura</translation>
    </message>
    <message>
        <source>Not an ordinary file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Erro desconhecido %1</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>O arquivo está em uso por outro programa</translation>
    </message>
</context>
<context>
    <name>velto::VerifyPieces</name>
    <message>
        <source>%1: its checksum could not be computed.</source>
        <translation>%1: não foi possível calcular sua soma de verificação.</translation>
    </message>
</context>
<context>
    <name>velto::VerifyReport</name>
    <message>
        <source>1 of 1 disk is not OK</source>
        <translation>1 de 1 disco não está correto</translation>
    </message>
    <message>
        <source>1 of %1 disks is not OK</source>
        <translation>1 de %1 discos não está correto</translation>
    </message>
    <message>
        <source>%1 of %2 disks are not OK</source>
        <translation>%1 de %2 discos não estão corretos</translation>
    </message>
    <message>
        <source>cannot check: there is no checksum list %1</source>
        <translation>não é possível verificar: não há lista de somas de verificação %1</translation>
    </message>
    <message>
        <source>cannot check: the checksum list %1 cannot be read</source>
        <translation>não é possível verificar: a lista de somas de verificação %1 não pode ser lida</translation>
    </message>
    <message>
        <source>no disks to check</source>
        <translation>nenhum disco para verificar</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>A verificação foi cancelada.</translation>
    </message>
    <message>
        <source>the disks together differ from the file that was split</source>
        <translation>os discos juntos diferem do arquivo que foi dividido</translation>
    </message>
</context>
<context>
    <name>velto::frmMain</name>
    <message>
        <source>Split Module</source>
        <translation>Dividir arquivos</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Filename For Splitting And Joining</source>
        <translation>O arquivo a dividir ou a juntar</translation>
    </message>
    <message>
        <source>Browse For File To Locate</source>
        <translation>Procurar o arquivo</translation>
    </message>
    <message>
        <source>Split Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>The Amount Bytes For Each Splitted File</source>
        <translation>O tamanho de cada parte, em bytes</translation>
    </message>
    <message>
        <source>Let You To Use A Built-In Calcuator, For User Easy Interface</source>
        <translation>Abre a calculadora embutida</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Split The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Divide o arquivo indicado. Leia o arquivo LeiaMe antes de usar esta opção.</translation>
    </message>
    <message>
        <source>Joins The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Junta o arquivo indicado. Leia o arquivo LeiaMe antes de usar esta opção.</translation>
    </message>
    <message>
        <source>About The Programmers And Technical Informations</source>
        <translation>Sobre os autores e informações técnicas</translation>
    </message>
    <message>
        <source>Close This Program</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Juntar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Split Size</source>
        <translation>Tamanho das partes</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Open File For Splitting And Joinning</source>
        <translation>Abrir um arquivo para dividir ou juntar</translation>
    </message>
    <message>
        <source>It must have to be integer.</source>
        <translation>Deve ser um número inteiro.</translation>
    </message>
    <message>
        <source>Free some space, or split again and let the earlier pieces be deleted first.</source>
        <translation>Libere espaço, ou divida de novo e deixe que as partes anteriores sejam apagadas antes.</translation>
    </message>
    <message>
        <source>Shows Or Hides The Options Of The Split</source>
        <translation>Mostra ou oculta as opções da divisão</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opções &gt;&gt;</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>The split size must be a whole number of bytes, from %1 to %2.</source>
        <translation>O tamanho dos pedaços deve ser um número inteiro de bytes, de %1 a %2.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces under Options &gt;&gt;, then split again.</source>
        <translation>Escolha outra pasta para os pedaços em Opções &gt;&gt; e divida de novo.</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparar</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir pasta</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Options</source>
        <translation>&lt;&lt; &amp;Opções</translation>
    </message>
    <message>
        <source>Name the file in the name box first: its length sets the size of the parts.</source>
        <translation>Indique primeiro o arquivo na caixa do nome: o tamanho dele define o tamanho das partes.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size.</source>
        <translation>%1 (%2 bytes) não pode ser dividido em %3 pedaços do mesmo tamanho.</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ocultar opções</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Mostrar opções</translation>
    </message>
</context>
</TS>
