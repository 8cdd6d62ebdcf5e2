<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>velto::AboutText</name>
    <message>
        <source>Velto File Splitter r1.0 beta release</source>
        <translation>Velto File Splitter r1.0, version bêta</translation>
    </message>
    <message>
        <source>Copyright (C) 2001 The Velto Team. All rights reserved.</source>
        <translation>Copyright (C) 2001 The Velto Team. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Programming: the Velto core developer
Design and splitting module: the Velto engine team
Calculator module: based on the Velto tools team&apos;s calculator sample
Button control: the Velto interface team
Ideas: the Velto product lead and the Velto support lead
Crew: the Velto testers, the Velto translators and
the Velto documentation writer</source>
        <translation>Programmation : le développeur principal de Velto
Conception et module de découpage : l’équipe moteur de Velto
Module calculatrice : d’après l’exemple de calculatrice de l’équipe outils de Velto
Contrôle bouton : l’équipe interface de Velto
Idées : le responsable produit et le responsable support de Velto
Équipe : les testeurs, les traducteurs et
le rédacteur de la documentation de Velto</translation>
    </message>
    <message>
        <source>Dedicated to everyone who ever carried a file home on floppy disks.</source>
        <translation>Dédié à tous ceux qui ont un jour rapporté un fichier chez eux sur des disquettes.</translation>
    </message>
    <message>
        <source>For technical supports &amp; bugs report
please mail to:</source>
        <translation>Pour l’assistance technique et les rapports de bogues,
écrivez à :</translation>
    </message>
    <message>
        <source>NOTE: If you like this program, please send a
mail to me, and please, try to distribute this
program anywhere (CD-ROM, Web-Site, etc.), but
please keep the file original for redistribution.</source>
        <translation>REMARQUE : si ce programme vous plaît, envoyez-moi
un courriel, et n’hésitez pas à le diffuser
partout (CD-ROM, site web, etc.), mais redistribuez
le fichier d’origine sans le modifier.</translation>
    </message>
    <message>
        <source>functioned program with module support for fastest
splitting. So, please distribute freely...</source>
        <translation>programme complet, avec prise en charge des modules pour un découpage
le plus rapide possible. Diffusez-le donc librement…</translation>
    </message>
</context>
<context>
    <name>velto::Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Multiplié par</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Divisé par</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>velto::CalculatorEngine</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Division par zéro impossible</translation>
    </message>
    <message>
        <source>The result is too large</source>
        <translation>Le résultat est trop grand</translation>
    </message>
</context>
<context>
    <name>velto::CliObserver</name>
    <message>
        <source>recovery</source>
        <translation>récupération</translation>
    </message>
</context>
<context>
    <name>velto::CommandLine</name>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l’option « %1 » nécessite un argument</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option « %1 » non reconnue</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>commande manquante</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande « %1 » inconnue</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>opérande « %1 » en trop</translation>
    </message>
    <message>
        <source>%1: the piece size is only for split</source>
        <translation>%1 : la taille des morceaux ne vaut que pour split</translation>
    </message>
    <message>
        <source>%1: recovery volumes are only for split</source>
        <translation>%1 : les volumes de récupération ne valent que pour split</translation>
    </message>
    <message>
        <source>invalid recovery count &apos;%1&apos;: give 0 to %2</source>
        <translation>nombre de volumes de récupération « %1 » non valide : indiquez de 0 à %2</translation>
    </message>
    <message>
        <source>%1: %2 is only for split</source>
        <translation>%1 : %2 ne s&apos;emploie qu&apos;avec split</translation>
    </message>
    <message>
        <source>invalid piece size &apos;%1&apos;: give 1 to %2 bytes, a number with K, M or G, &apos;floppy&apos;, &apos;cd&apos; or a preset (see --help)</source>
        <translation>taille de morceau non valide « %1 » : indiquez de 1 à %2 octets, un nombre suivi de K, M ou G, « floppy », « cd » ou un préréglage (voir --help)</translation>
    </message>
    <message>
        <source>give either --size or --parts, not both</source>
        <translation>indiquez --size ou --parts, pas les deux</translation>
    </message>
    <message>
        <source>invalid number of parts &apos;%1&apos;: give 1 to %2</source>
        <translation>nombre de parties non valide « %1 » : indiquez de 1 à %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>PLACEHOLDER</source>
        <translation>REPÈRE</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1 : %2 manquant</translation>
    </message>
</context>
<context>
    <name>velto::DesktopSession</name>
    <message>
        <source>Split failed: %1</source>
        <translation>Échec du découpage : %1</translation>
    </message>
    <message>
        <source>Split finished: %1</source>
        <translation>Découpage terminé : %1</translation>
    </message>
    <message>
        <source>Join failed: %1</source>
        <translation>Échec de l’assemblage : %1</translation>
    </message>
    <message>
        <source>Join finished: %1</source>
        <translation>Assemblage terminé : %1</translation>
    </message>
    <message>
        <source>Verify failed: %1</source>
        <translation>Échec de la vérification : %1</translation>
    </message>
    <message>
        <source>Verify finished: %1</source>
        <translation>Vérification terminée : %1</translation>
    </message>
    <message>
        <source>Joining %1</source>
        <translation>Assemblage de %1</translation>
    </message>
    <message>
        <source>Splitting %1</source>
        <translation>Découpage de %1</translation>
    </message>
    <message>
        <source>Pieces in: %1</source>
        <translation>Morceaux dans : %1</translation>
    </message>
</context>
<context>
    <name>velto::EarlierSetQuestion</name>
    <message>
        <source>&amp;Delete and Split</source>
        <translation>&amp;Supprimer et découper</translation>
    </message>
    <message>
        <source>&amp;Keep Them</source>
        <translation>&amp;Les garder</translation>
    </message>
</context>
<context>
    <name>velto::FailureText</name>
    <message>
        <source>Free some space and split again.</source>
        <translation>Libérez de la place et recommencez le découpage.</translation>
    </message>
    <message>
        <source>Free some space and join again.</source>
        <translation>Libérez de la place et recommencez l’assemblage.</translation>
    </message>
    <message>
        <source>Choose a smaller piece size.</source>
        <translation>Choisissez une taille de morceau plus petite.</translation>
    </message>
    <message>
        <source>Copy the file to a disk you can write to and split it there.</source>
        <translation>Copiez le fichier sur un disque accessible en écriture et découpez-le là.</translation>
    </message>
    <message>
        <source>Copy the pieces to a disk you can write to and join them there.</source>
        <translation>Copiez les morceaux sur un disque accessible en écriture et assemblez-les là.</translation>
    </message>
    <message>
        <source>Give the file a shorter name and split again.</source>
        <translation>Donnez au fichier un nom plus court et recommencez le découpage.</translation>
    </message>
    <message>
        <source>Close the program that uses it and try again.</source>
        <translation>Fermez le programme qui l’utilise et réessayez.</translation>
    </message>
    <message>
        <source>Close some programs and try again.</source>
        <translation>Fermez quelques programmes et réessayez.</translation>
    </message>
    <message>
        <source>There is not enough memory for the copy. Close some programs and try again.</source>
        <translation>La mémoire ne suffit pas pour la copie. Fermez quelques programmes et réessayez.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
</context>
<context>
    <name>velto::GetOpenFileName</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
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
        <translation>Utilisation : velto-splitter
  ou :  velto-splitter FICHIER
  ou :  velto-splitter split FICHIER [--size TAILLE | --parts N] [--recovery N]
                                [--output DIR] [--replace]
  ou :  velto-splitter join REPÈRE
  ou :  velto-splitter verify REPÈRE
  ou :  velto-splitter repair REPÈRE
Découpe un fichier en morceaux numérotés, un par disque, et les réassemble.
Sans argument, la fenêtre s’ouvre ; avec un seul FICHIER existant, elle
s’ouvre avec FICHIER dans sa zone de nom. La fenêtre a besoin d’un affichage.

  split FICHIER       écrit les morceaux de FICHIER dans le dossier
                      &apos;BASE Splitted Files&apos; placé à côté (BASE est le nom de
                      FICHIER sans son extension), avec un repère vide du
                      même nom que FICHIER, les morceaux &apos;NOM Disk 1&apos;,
                      &apos;NOM Disk 2&apos;, ... et la liste de sommes de contrôle
                      NOM.sha256 (telle que &apos;sha256sum&apos; l’affiche) ; avec
                      --recovery N, aussi les données de récupération PAR2
                      NOM.par2 et N volumes NOM.vol*.par2, listés eux aussi.
                      Un nouveau découpage du même fichier écrit ses morceaux à
                      côté des anciens et ne les met en place qu’une fois
                      complets ; un découpage interrompu laisse donc les
                      anciens morceaux intacts
  join REPÈRE         reconstitue le fichier à la place du repère à partir
                      des morceaux voisins ; les morceaux sont conservés. Avec
                      la liste de sommes de contrôle, seuls les morceaux
                      listés sont assemblés et le fichier n’est remplacé que
                      si chacun correspond ; les disques manquants ou abîmés
                      sont reconstruits à partir des données de récupération
                      quand elles suffisent. REPÈRE peut aussi être l’un des
                      morceaux ou leur dossier ; un repère absent est créé
  verify REPÈRE       vérifie les morceaux d’après la liste NOM.sha256 placée
                      à côté du repère, sans les assembler ; une ligne par
                      disque, le nom écrit comme &apos;sha256sum&apos; l’écrit ; avec
                      des données de récupération, une dernière ligne sur la
                      sortie d’erreur indique combien de disques elles
                      peuvent reconstruire
  repair REPÈRE       recrée les morceaux manquants à partir des données de
                      récupération, comme nouveaux fichiers ; un morceau abîmé
                      est d’abord mis de côté sous le nom &apos;NOM Disk N.damaged&apos;,
                      puis recréé à sa place

  -s, --size=TAILLE   taille des morceaux en octets, de 1 à %3 (par
                      défaut %1) ; un suffixe K, M ou G compte 1024, 1024^2 ou
                      1024^3 octets ; &apos;floppy&apos; vaut %1 et &apos;cd&apos; vaut 734003200 ;
                      -s700K équivaut à --size 700K
                      Tailles adaptées aux supports : &apos;floppy144&apos;, &apos;zip&apos;,
                      &apos;cd650&apos;, &apos;cd700&apos;, &apos;dvd&apos;, &apos;fat32&apos; (4294967295, le plus
                      grand fichier de FAT32) et &apos;mail&apos; (18000000)
      --parts=N       coupe FICHIER en N morceaux de même taille (1 à %2)
  -o, --output=DOSSIER crée le dossier &apos;BASE Splitted Files&apos; dans DOSSIER
                      plutôt qu&apos;à côté de FICHIER
  -r, --recovery=N    écrit N volumes de récupération, de 0 à 255 (par défaut
                      0), chacun de la taille d’un morceau : N disques perdus
                      ou abîmés, quels qu’ils soient, peuvent alors être
                      reconstruits, par join ou par &apos;par2 repair&apos;
      --replace       si le disque ne peut pas contenir les nouveaux morceaux à
                      côté des anciens, supprimer d’abord les anciens (sans
                      cette option, un tel découpage est refusé et n’écrit
                      rien)
  -h, --help          affiche cette aide et quitte
  -V, --version       affiche la version et quitte

Limites : un découpage produit au plus %2 morceaux. Le nom de chaque morceau,
le nom de FICHIER suivi de &apos; Disk&apos; et du numéro du morceau, doit respecter la
limite de longueur des noms du système de fichiers : 255 octets sur les
systèmes de fichiers Linux courants.

Les messages vont sur la sortie d’erreur ; sur un terminal, une ligne de
progression s’y affiche aussi. Ctrl+C, SIGTERM ou SIGHUP arrête un découpage
ou un assemblage et supprime ce qu’il a écrit ; le programme se termine
ensuite par ce signal.

Code de sortie :
  0  succès : la tâche a été faite, ou chaque disque a passé la vérification
  1  la tâche a échoué ou a été refusée (son message dit pourquoi), ou un
     disque n’a pas passé la vérification
  2  erreur d’utilisation : la ligne de commande était fausse, ou la fenêtre
     a été demandée sans affichage
  130, 143, 129  arrêté par Ctrl+C, SIGTERM ou SIGHUP, après nettoyage
</translation>
    </message>
</context>
<context>
    <name>velto::InterruptGuard</name>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
</context>
<context>
    <name>velto::JobCommands</name>
    <message>
        <source>Free some space, or split again with --replace to delete the earlier pieces first.</source>
        <translation>Libérez de la place, ou relancez le découpage avec --replace pour supprimer d’abord les anciens morceaux.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size. Nothing was written.</source>
        <translation>%1 (%2 octets) ne peut pas être découpé en %3 morceaux de même taille. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces with --output DIR.</source>
        <translation>Choisissez un autre dossier pour les morceaux avec --output DOSSIER.</translation>
    </message>
</context>
<context>
    <name>velto::JoinChecks</name>
    <message>
        <source>Disk %1 of %2 is missing. Nothing was joined.</source>
        <translation>Le disque %1 sur %2 manque. Rien n’a été assemblé.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 has the wrong size. Nothing was joined.</source>
        <translation>Le disque %1 sur %2 n’a pas la bonne taille. Rien n’a été assemblé.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged: its contents differ from when the file was split. Nothing was joined.</source>
        <translation>Le disque %1 sur %2 est abîmé : son contenu diffère de celui du découpage. Rien n’a été assemblé.</translation>
    </message>
    <message>
        <source>The joined file differs from the file that was split. Nothing was joined.</source>
        <translation>Le fichier assemblé diffère du fichier découpé. Rien n’a été assemblé.</translation>
    </message>
    <message>
        <source>The checksum list %1 cannot be read. Nothing was joined. Delete it to join the pieces without checking them.</source>
        <translation>La liste de sommes de contrôle %1 est illisible. Rien n’a été assemblé. Supprimez-la pour assembler les morceaux sans vérification.</translation>
    </message>
</context>
<context>
    <name>velto::JoinFile</name>
    <message>
        <source>The file could not be located or, </source>
        <translation>Le fichier est introuvable, ou </translation>
    </message>
    <message>
        <source>You did not choose a file</source>
        <translation>vous n’avez choisi aucun fichier</translation>
    </message>
    <message>
        <source>The Files have been successfully joined.</source>
        <translation>Les morceaux ont été réassemblés.</translation>
    </message>
    <message>
        <source>The join was cancelled; nothing was kept.</source>
        <translation>L’assemblage a été annulé ; rien n’a été conservé.</translation>
    </message>
    <message>
        <source>Disk %1 could not be rebuilt whole from the recovery data.</source>
        <translation>Le disque %1 n’a pas pu être entièrement reconstruit à partir des données de récupération.</translation>
    </message>
    <message>
        <source>A join takes at most %1 pieces.</source>
        <translation>Un assemblage prend au plus %1 morceaux.</translation>
    </message>
    <message>
        <source>The pieces of %1 are in %2; choose %2/%1 to join them.</source>
        <translation>Les morceaux de %1 se trouvent dans %2 ; choisissez %2/%1 pour les réassembler.</translation>
    </message>
</context>
<context>
    <name>velto::JoinPass</name>
    <message>
        <source>%1 shrank while it was joined.</source>
        <translation>%1 a rétréci pendant l’assemblage.</translation>
    </message>
</context>
<context>
    <name>velto::JoinRebuild</name>
    <message>
        <source>Disk %1 of %2 was missing and has been rebuilt from the recovery data.</source>
        <translation>Le disque %1 sur %2 manquait et a été reconstruit à partir des données de récupération.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged and has been rebuilt from the recovery data.</source>
        <translation>Le disque %1 sur %2 était abîmé et a été reconstruit à partir des données de récupération.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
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
        <translation>Le disque %1 sur %2 manque</translation>
    </message>
    <message>
        <source>%1 of %2 is damaged</source>
        <translation>Le disque %1 sur %2 est abîmé</translation>
    </message>
    <message>
        <source>%1 of %2 are missing</source>
        <translation>Les disques %1 sur %2 manquent</translation>
    </message>
    <message>
        <source>%1 of %2 are damaged</source>
        <translation>Les disques %1 sur %2 sont abîmés</translation>
    </message>
    <message>
        <source>%1 of %2 are missing or damaged</source>
        <translation>Les disques %1 sur %2 manquent ou sont abîmés</translation>
    </message>
    <message>
        <source>Nothing was joined.</source>
        <translation>Rien n’a été assemblé.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disk.</source>
        <translation> ; les données de récupération peuvent reconstruire %1 disque.</translation>
    </message>
    <message>
        <source>; the recovery data can rebuild %1 disks.</source>
        <translation> ; les données de récupération peuvent reconstruire %1 disques.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was missing; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Le disque %1 sur %2 manquait ; ce que les données de récupération en ont reconstruit diffère de son contenu lors du découpage. Rien n’a été assemblé.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 was damaged; what the recovery data rebuilt of it differs from when the file was split. Nothing was joined.</source>
        <translation>Le disque %1 sur %2 était abîmé ; ce que les données de récupération en ont reconstruit diffère de son contenu lors du découpage. Rien n’a été assemblé.</translation>
    </message>
</context>
<context>
    <name>velto::JoinTarget</name>
    <message>
        <source>%1 holds no pieces to join.</source>
        <translation>%1 ne contient aucun morceau à assembler.</translation>
    </message>
    <message>
        <source>%1 holds the pieces of more than one file: %2. Choose a piece of the one to join.</source>
        <translation>%1 contient les morceaux de plusieurs fichiers : %2. Choisissez un morceau de celui à assembler.</translation>
    </message>
</context>
<context>
    <name>velto::LaterPieces</name>
    <message>
        <source>Disk %1 is missing, but later disks are there. Nothing was joined.</source>
        <translation>Le disque %1 manque, mais des disques suivants sont présents. Rien n’a été assemblé.</translation>
    </message>
</context>
<context>
    <name>velto::Launch</name>
    <message>
        <source>cannot open a window: no display. Use split, join or verify from a shell; see --help.</source>
        <translation>impossible d’ouvrir une fenêtre : aucun affichage. Utilisez split, join ou verify depuis un shell ; voir --help.</translation>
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
        <translation>MANQUANT</translation>
    </message>
    <message>
        <source>WRONG SIZE</source>
        <translation>TAILLE INCORRECTE</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>ABÎMÉ</translation>
    </message>
    <message>
        <source>UNREADABLE</source>
        <translation>ILLISIBLE</translation>
    </message>
    <message>
        <source>UNCHECKED</source>
        <translation>NON VÉRIFIÉ</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
</context>
<context>
    <name>velto::ProgressWording</name>
    <message>
        <source>Splitting</source>
        <translation>Découpage de</translation>
    </message>
    <message>
        <source>Joining</source>
        <translation>Assemblage de</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Vérification de</translation>
    </message>
    <message>
        <source> byte</source>
        <translation> octet</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> octets</translation>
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
        <translation>Disque %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> sur %1</translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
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
        <translation>Kio</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>Mio</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>Tio</translation>
    </message>
    <message>
        <source>PiB</source>
        <translation>Pio</translation>
    </message>
    <message>
        <source>EiB</source>
        <translation>Eio</translation>
    </message>
</context>
<context>
    <name>velto::PromptForFile</name>
    <message>
        <source>The path of the chosen file is too long.</source>
        <translation>Le chemin du fichier choisi est trop long.</translation>
    </message>
</context>
<context>
    <name>velto::QuitQuestion</name>
    <message>
        <source>A split is running. Stop it and quit?</source>
        <translation>Un découpage est en cours. L’arrêter et quitter ?</translation>
    </message>
    <message>
        <source>A join is running. Stop it and quit?</source>
        <translation>Un assemblage est en cours. L’arrêter et quitter ?</translation>
    </message>
    <message>
        <source>A verify is running. Stop it and quit?</source>
        <translation>Une vérification est en cours. L’arrêter et quitter ?</translation>
    </message>
    <message>
        <source>&amp;Stop and Quit</source>
        <translation>&amp;Arrêter et quitter</translation>
    </message>
    <message>
        <source>&amp;Keep Working</source>
        <translation>&amp;Continuer</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryError</name>
    <message>
        <source>The rebuilt bytes came out of order.</source>
        <translation>Les octets reconstruits sont arrivés dans le désordre.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>The rebuilt piece differs from its line in the checksum list; the recovery data is of another split or damaged.</source>
        <translation>Le morceau reconstruit diffère de sa ligne dans la liste de sommes de contrôle ; les données de récupération proviennent d’un autre découpage ou sont abîmées.</translation>
    </message>
    <message>
        <source>The piece changed while it was read.</source>
        <translation>Le morceau a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The piece is shorter than when it was written.</source>
        <translation>Le morceau est plus court qu’à son écriture.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the recovery data.</source>
        <translation>La mémoire ne suffit pas pour lire les données de récupération.</translation>
    </message>
    <message>
        <source>No sound description of the recovery set was found.</source>
        <translation>Aucune description valide du jeu de récupération n’a été trouvée.</translation>
    </message>
    <message>
        <source>The recovery set describes no files.</source>
        <translation>Le jeu de récupération ne décrit aucun fichier.</translation>
    </message>
    <message>
        <source>The recovery set lists a file twice.</source>
        <translation>Le jeu de récupération mentionne un fichier deux fois.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description lacks a file.</source>
        <translation>Il manque un fichier dans la description du jeu de récupération.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s slice size is larger than any of its files.</source>
        <translation>La taille de bloc du jeu de récupération dépasse celle de chacun de ses fichiers.</translation>
    </message>
    <message>
        <source>The recovery set names a file outside its folder.</source>
        <translation>Le jeu de récupération désigne un fichier hors de son dossier.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s description of %1 is not sound.</source>
        <translation>La description de %1 dans le jeu de récupération n’est pas valide.</translation>
    </message>
    <message>
        <source>The recovery set describes %1 as longer than any file can be.</source>
        <translation>Le jeu de récupération décrit %1 comme plus long qu’un fichier ne peut l’être.</translation>
    </message>
    <message>
        <source>The recovery set has too many slices.</source>
        <translation>Le jeu de récupération a trop de blocs.</translation>
    </message>
    <message>
        <source>The recovery set names a file twice.</source>
        <translation>Le jeu de récupération désigne un fichier deux fois.</translation>
    </message>
    <message>
        <source>The recovery set&apos;s checksums of %1 do not match its length.</source>
        <translation>Les sommes de contrôle de %1 dans le jeu de récupération ne correspondent pas à sa longueur.</translation>
    </message>
    <message>
        <source>The recovery data describes %1 as %2 bytes, longer than any piece beside it.</source>
        <translation>Les données de récupération décrivent %1 comme faisant %2 octets, plus que tout morceau à côté.</translation>
    </message>
    <message>
        <source>The recovery data has no checksums to check the rebuilt bytes against.</source>
        <translation>Les données de récupération ne contiennent pas de sommes de contrôle pour vérifier les octets reconstruits.</translation>
    </message>
    <message>
        <source>The rebuilt bytes differ from the recovery data&apos;s own checksums; the recovery data is damaged or of another file.</source>
        <translation>Les octets reconstruits diffèrent des sommes de contrôle des données de récupération ; celles-ci sont abîmées ou appartiennent à un autre fichier.</translation>
    </message>
    <message>
        <source>The assessment is not of this recovery set.</source>
        <translation>L’évaluation ne porte pas sur ce jeu de récupération.</translation>
    </message>
    <message>
        <source>There is not enough memory to rebuild the lost pieces.</source>
        <translation>La mémoire ne suffit pas pour reconstruire les morceaux perdus.</translation>
    </message>
    <message>
        <source>%1 slice is lost; the recovery data can rebuild %2.</source>
        <translation>%1 bloc est perdu ; les données de récupération peuvent en reconstruire %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; the recovery data can rebuild %2.</source>
        <translation>%1 blocs sont perdus ; les données de récupération peuvent en reconstruire %2.</translation>
    </message>
    <message>
        <source>%1 slices are lost; more than %2 are not rebuilt.</source>
        <translation>%1 blocs sont perdus ; au-delà de %2, rien n’est reconstruit.</translation>
    </message>
    <message>
        <source>The recovery slices present cannot rebuild these slices.</source>
        <translation>Les blocs de récupération présents ne peuvent pas reconstruire ces blocs.</translation>
    </message>
    <message>
        <source>The file changed while the lost slices were rebuilt.</source>
        <translation>Le fichier a changé pendant la reconstruction des blocs perdus.</translation>
    </message>
    <message>
        <source>The file changed while it was rebuilt.</source>
        <translation>Le fichier a changé pendant sa reconstruction.</translation>
    </message>
    <message>
        <source>The piece&apos;s first bytes changed after they were read.</source>
        <translation>Les premiers octets du morceau ont changé après leur lecture.</translation>
    </message>
    <message>
        <source>The piece is empty.</source>
        <translation>Le morceau est vide.</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryFailure</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>velto::RecoveryReport</name>
    <message>
        <source>the recovery data can rebuild %1 disk</source>
        <translation>les données de récupération peuvent reconstruire %1 disque</translation>
    </message>
    <message>
        <source>the recovery data can rebuild %1 disks</source>
        <translation>les données de récupération peuvent reconstruire %1 disques</translation>
    </message>
    <message>
        <source>: enough for the %1 disk not OK</source>
        <translation> : assez pour le %1 disque incorrect</translation>
    </message>
    <message>
        <source>: enough for the %1 disks not OK</source>
        <translation> : assez pour les %1 disques incorrects</translation>
    </message>
    <message>
        <source>: too few for the %1 disk not OK</source>
        <translation> : trop peu pour le %1 disque incorrect</translation>
    </message>
    <message>
        <source>: too few for the %1 disks not OK</source>
        <translation> : trop peu pour les %1 disques incorrects</translation>
    </message>
    <message>
        <source>the recovery data cannot be used: </source>
        <translation>les données de récupération sont inutilisables : </translation>
    </message>
</context>
<context>
    <name>velto::RepairPieces</name>
    <message>
        <source>Nothing was rebuilt.</source>
        <translation>Rien n’a été reconstruit.</translation>
    </message>
    <message>
        <source>The damaged Disk %1 was kept as %2.</source>
        <translation>Le disque %1 abîmé a été conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 cannot be read (%3); remove it and repair again to have it rebuilt.</source>
        <translation>Le disque %1 sur %2 est illisible (%3) ; retirez-le et relancez la réparation pour qu’il soit reconstruit.</translation>
    </message>
    <message>
        <source>Disk %1 of %2 is damaged; remove it and repair again to have it rebuilt.</source>
        <translation>Le disque %1 sur %2 est abîmé ; retirez-le et relancez la réparation pour qu’il soit reconstruit.</translation>
    </message>
    <message>
        <source>There is no recovery data %1 beside the pieces, or it cannot be read. Nothing was rebuilt.</source>
        <translation>Il n’y a pas de données de récupération %1 à côté des morceaux, ou elles sont illisibles. Rien n’a été reconstruit.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 is not of the pieces of %1. Nothing was rebuilt.</source>
        <translation>Les données de récupération %1.par2 ne correspondent pas aux morceaux de %1. Rien n’a été reconstruit.</translation>
    </message>
    <message>
        <source>Every disk is sound; nothing was rebuilt.</source>
        <translation>Tous les disques sont intacts ; rien n’a été reconstruit.</translation>
    </message>
    <message>
        <source>The recovery data %1.par2 describes %2 disks; the checksum list lists %3. Nothing was rebuilt.</source>
        <translation>Les données de récupération %1.par2 décrivent %2 disques ; la liste de sommes de contrôle en compte %3. Rien n’a été reconstruit.</translation>
    </message>
    <message>
        <source>The repair was cancelled; nothing was rebuilt.</source>
        <translation>La réparation a été annulée ; rien n’a été reconstruit.</translation>
    </message>
</context>
<context>
    <name>velto::RunCommandLine</name>
    <message>
        <source>write error on standard output</source>
        <translation>erreur d’écriture sur la sortie standard</translation>
    </message>
    <message>
        <source>Try &apos;velto-splitter --help&apos; for more information.</source>
        <translation>Essayez « velto-splitter --help » pour plus d’informations.</translation>
    </message>
</context>
<context>
    <name>velto::SetCheck</name>
    <message>
        <source>Disk %1: %2</source>
        <translation>Disque %1 : %2</translation>
    </message>
    <message>
        <source>The 1 disk is OK.</source>
        <translation>Le disque est en bon état.</translation>
    </message>
    <message>
        <source>All %1 disks are OK.</source>
        <translation>Les %1 disques sont en bon état.</translation>
    </message>
</context>
<context>
    <name>velto::SizePresets</name>
    <message>
        <source>Floppy disk, 1.44 MB</source>
        <translation>Disquette, 1,44 Mo</translation>
    </message>
    <message>
        <source>Zip disk, 100 MB</source>
        <translation>Disque Zip, 100 Mo</translation>
    </message>
    <message>
        <source>CD, 650 MB</source>
        <translation>CD, 650 Mo</translation>
    </message>
    <message>
        <source>CD, 700 MB</source>
        <translation>CD, 700 Mo</translation>
    </message>
    <message>
        <source>DVD, 4.7 GB</source>
        <translation>DVD, 4,7 Go</translation>
    </message>
    <message>
        <source>FAT32 stick, 4 GiB - 1 byte</source>
        <translation>Clé FAT32, 4 Gio - 1 octet</translation>
    </message>
    <message>
        <source>E-mail, 25 MB limit</source>
        <translation>E-mail, limite de 25 Mo</translation>
    </message>
</context>
<context>
    <name>velto::SourceWatch</name>
    <message>
        <source>%1 changed while it was being split. Nothing was kept.</source>
        <translation>%1 a changé pendant son découpage. Rien n’a été conservé.</translation>
    </message>
</context>
<context>
    <name>velto::SplitChecksums</name>
    <message>
        <source>The checksums of the pieces could not be computed.</source>
        <translation>Les sommes de contrôle des morceaux n’ont pas pu être calculées.</translation>
    </message>
</context>
<context>
    <name>velto::SplitFile</name>
    <message>
        <source>Split Files Failed  or </source>
        <translation>Le découpage a échoué, ou </translation>
    </message>
    <message>
        <source> You did not choose a file</source>
        <translation>vous n’avez choisi aucun fichier</translation>
    </message>
    <message>
        <source>The File have been successfully splitted.</source>
        <translation>Le fichier a été découpé.</translation>
    </message>
    <message>
        <source>The split was cancelled; nothing was kept.</source>
        <translation>Le découpage a été annulé ; rien n’a été conservé.</translation>
    </message>
    <message>
        <source>The file you specfied is less than the size you specifed, aborting.</source>
        <translation>Le fichier indiqué est plus petit que la taille de morceau indiquée ; abandon.</translation>
    </message>
    <message>
        <source>The piece size must be at least 1 byte.</source>
        <translation>La taille des morceaux doit être d’au moins 1 octet.</translation>
    </message>
    <message>
        <source>A file can be cut into at most %1 pieces. Choose a larger piece size.</source>
        <translation>Un fichier peut être découpé en %1 morceaux au plus. Choisissez une taille de morceau plus grande.</translation>
    </message>
    <message>
        <source> Delete the earlier pieces first?</source>
        <translation> Supprimer d’abord les anciens morceaux ?</translation>
    </message>
    <message>
        <source>%1 names a file whose name holds a backslash, which cannot be split: rename it first. Nothing was written.</source>
        <translation>%1 désigne un fichier dont le nom contient une barre oblique inverse et qui ne peut donc pas être découpé : renommez-le d’abord. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source> does not hold the whole new set. Split again.</source>
        <translation> ne contient pas tous les nouveaux morceaux. Découpez le fichier à nouveau.</translation>
    </message>
    <message>
        <source> is a folder, not a file.</source>
        <translation> est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The new pieces are put in place by the next split, join or verify of the file.</source>
        <translation>Le prochain découpage, assemblage ou vérification du fichier mettra les nouveaux morceaux en place.</translation>
    </message>
    <message>
        <source>There is not enough room for the new pieces of %1 beside the earlier ones, which stay until the new ones are whole: %2 is needed and %3 is free.</source>
        <translation>Il n’y a pas assez de place pour les nouveaux morceaux de %1 à côté des anciens, qui restent jusqu’à ce que les nouveaux soient complets : il faut %2 et %3 sont libres.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The earlier pieces of %1 were deleted to make room.</source>
        <translation>Les anciens morceaux de %1 ont été supprimés pour faire de la place.</translation>
    </message>
    <message>
        <source> is a file, not a folder.</source>
        <translation> est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source> records a swap of pieces that cannot be read, so the pieces may be of two splits. Nothing was changed. Split the file again.</source>
        <translation> consigne un échange de morceaux illisible : les morceaux peuvent donc provenir de deux découpages. Rien n’a été modifié. Découpez le fichier à nouveau.</translation>
    </message>
    <message>
        <source>The pieces of %1 would be %2 bytes, but %3 is on a FAT disk, which holds files of at most %4 bytes. Nothing was written. Choose a piece size of at most %4 bytes, or another folder for the pieces.</source>
        <translation>Les morceaux de %1 feraient %2 octets, mais %3 se trouve sur un disque FAT, qui n&apos;accepte pas de fichiers de plus de %4 octets. Rien n&apos;a été écrit. Choisissez une taille de morceau d&apos;au plus %4 octets, ou un autre dossier pour les morceaux.</translation>
    </message>
    <message>
        <source>One piece of %1 would be %2, but only %3 is free in %4. Nothing was written. Choose a smaller piece size, or another folder for the pieces.</source>
        <translation>Un morceau de %1 ferait %2, mais seuls %3 sont libres dans %4. Rien n&apos;a été écrit. Choisissez une taille de morceau plus petite, ou un autre dossier pour les morceaux.</translation>
    </message>
</context>
<context>
    <name>velto::SplitLimits</name>
    <message>
        <source>%1 would need %2 pieces; a split makes at most %3. Nothing was written. Choose a larger piece size.</source>
        <translation>%1 nécessiterait %2 morceaux ; un découpage en produit au plus %3. Rien n’a été écrit. Choisissez une taille de morceau plus grande.</translation>
    </message>
    <message>
        <source>The piece names of %1 would be longer than the %2 bytes a file name may have here. Nothing was written. Rename the file to a shorter name.</source>
        <translation>Les noms des morceaux de %1 dépasseraient les %2 octets qu’un nom de fichier peut avoir ici. Rien n’a été écrit. Donnez au fichier un nom plus court.</translation>
    </message>
</context>
<context>
    <name>velto::SplitMarker</name>
    <message>
        <source>The split of %1 did not finish, so its pieces are not a whole set. Nothing was joined. Split the file again.</source>
        <translation>Le découpage de %1 ne s’est pas terminé : ses morceaux ne forment donc pas un jeu complet. Rien n’a été assemblé. Découpez le fichier à nouveau.</translation>
    </message>
</context>
<context>
    <name>velto::SplitOptionsFrame</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Recovery disks:</source>
        <translation>Disques de secours :</translation>
    </message>
    <message>
        <source>Extra Disks From Which Lost Or Damaged Disks Can Be Rebuilt</source>
        <translation>Disques supplémentaires permettant de reconstruire les disques perdus ou abîmés</translation>
    </message>
    <message>
        <source>Pieces go to:</source>
        <translation>Morceaux dans :</translation>
    </message>
    <message>
        <source>The Folder In Which The Splitted Files Folder Is Made</source>
        <translation>Le dossier dans lequel le dossier Splitted Files est créé</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>À côté du fichier</translation>
    </message>
    <message>
        <source>Browse For A Folder For The Pieces</source>
        <translation>Choisir un dossier pour les morceaux</translation>
    </message>
    <message>
        <source>Sizes that fit:</source>
        <translation>Tailles adaptées :</translation>
    </message>
    <message>
        <source>Writes A Size That Fits The Medium Into The Size Box</source>
        <translation>Écrit dans la case de taille une taille adaptée au support</translation>
    </message>
    <message>
        <source>Choose a size</source>
        <translation>Choisir une taille</translation>
    </message>
    <message>
        <source>Equal parts:</source>
        <translation>Parties égales :</translation>
    </message>
    <message>
        <source>How Many Pieces Of One Size</source>
        <translation>Nombre de morceaux de même taille</translation>
    </message>
    <message>
        <source>Writes The Size That Cuts The File Into That Many Pieces Into The Size Box</source>
        <translation>Écrit dans la case de taille la taille qui découpe le fichier en autant de morceaux</translation>
    </message>
    <message>
        <source>Checks The Pieces Of The Named Set And Offers To Repair Them</source>
        <translation>Vérifie les morceaux du jeu indiqué et propose de les réparer</translation>
    </message>
    <message>
        <source>Recovery disks</source>
        <translation>Disques de secours</translation>
    </message>
    <message>
        <source>Pieces go to</source>
        <translation>Morceaux dans</translation>
    </message>
    <message>
        <source>Choose folder for the pieces</source>
        <translation>Choisir le dossier des morceaux</translation>
    </message>
    <message>
        <source>Sizes that fit</source>
        <translation>Tailles adaptées</translation>
    </message>
    <message>
        <source>Equal parts</source>
        <translation>Parties égales</translation>
    </message>
    <message>
        <source>Set size for equal parts</source>
        <translation>Fixer la taille pour des parties égales</translation>
    </message>
    <message>
        <source>Check the pieces</source>
        <translation>Vérifier les morceaux</translation>
    </message>
    <message>
        <source>Folder For The Pieces</source>
        <translation>Dossier des morceaux</translation>
    </message>
</context>
<context>
    <name>velto::SystemReason</name>
    <message>
        <source>File is read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Not an ordinary file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Erreur inconnue %1</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>Le fichier est utilisé par un autre programme</translation>
    </message>
</context>
<context>
    <name>velto::VerifyPieces</name>
    <message>
        <source>%1: its checksum could not be computed.</source>
        <translation>%1 : sa somme de contrôle n’a pas pu être calculée.</translation>
    </message>
</context>
<context>
    <name>velto::VerifyReport</name>
    <message>
        <source>1 of 1 disk is not OK</source>
        <translation>1 disque sur 1 n’est pas correct</translation>
    </message>
    <message>
        <source>1 of %1 disks is not OK</source>
        <translation>1 disque sur %1 n’est pas correct</translation>
    </message>
    <message>
        <source>%1 of %2 disks are not OK</source>
        <translation>%1 disques sur %2 ne sont pas corrects</translation>
    </message>
    <message>
        <source>cannot check: there is no checksum list %1</source>
        <translation>vérification impossible : il n’y a pas de liste de sommes de contrôle %1</translation>
    </message>
    <message>
        <source>cannot check: the checksum list %1 cannot be read</source>
        <translation>vérification impossible : la liste de sommes de contrôle %1 est illisible</translation>
    </message>
    <message>
        <source>no disks to check</source>
        <translation>aucun disque à vérifier</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>La vérification a été annulée.</translation>
    </message>
    <message>
        <source>the disks together differ from the file that was split</source>
        <translation>l’ensemble des disques diffère du fichier découpé</translation>
    </message>
</context>
<context>
    <name>velto::frmMain</name>
    <message>
        <source>Split Module</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Filename For Splitting And Joining</source>
        <translation>Le fichier à découper ou à réassembler</translation>
    </message>
    <message>
        <source>Browse For File To Locate</source>
        <translation>Rechercher le fichier</translation>
    </message>
    <message>
        <source>Split Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>The Amount Bytes For Each Splitted File</source>
        <translation>La taille de chaque morceau, en octets</translation>
    </message>
    <message>
        <source>Let You To Use A Built-In Calcuator, For User Easy Interface</source>
        <translation>Ouvre la calculatrice intégrée</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>Split The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Découpe le fichier indiqué. Lisez le fichier LisezMoi avant d’utiliser cette commande.</translation>
    </message>
    <message>
        <source>Joins The Specifed File. Please Read The ReadMe File Before Using This Option</source>
        <translation>Réassemble le fichier indiqué. Lisez le fichier LisezMoi avant d’utiliser cette commande.</translation>
    </message>
    <message>
        <source>About The Programmers And Technical Informations</source>
        <translation>À propos des auteurs et informations techniques</translation>
    </message>
    <message>
        <source>Close This Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Découper</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Split Size</source>
        <translation>Taille des morceaux</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Open File For Splitting And Joinning</source>
        <translation>Ouvrir un fichier à découper ou à réassembler</translation>
    </message>
    <message>
        <source>It must have to be integer.</source>
        <translation>Saisissez un nombre entier.</translation>
    </message>
    <message>
        <source>Free some space, or split again and let the earlier pieces be deleted first.</source>
        <translation>Libérez de la place, ou relancez le découpage en acceptant de supprimer d’abord les anciens morceaux.</translation>
    </message>
    <message>
        <source>Shows Or Hides The Options Of The Split</source>
        <translation>Affiche ou masque les options du découpage</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Options &gt;&gt;</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Fixer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>The split size must be a whole number of bytes, from %1 to %2.</source>
        <translation>La taille des morceaux doit être un nombre entier d&apos;octets, de %1 à %2.</translation>
    </message>
    <message>
        <source>Choose another folder for the pieces under Options &gt;&gt;, then split again.</source>
        <translation>Choisissez un autre dossier pour les morceaux dans Options &gt;&gt;, puis découpez de nouveau.</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Réparer</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Options</source>
        <translation>&lt;&lt; &amp;Options</translation>
    </message>
    <message>
        <source>Name the file in the name box first: its length sets the size of the parts.</source>
        <translation>Indiquez d&apos;abord le fichier dans la case du nom : sa longueur fixe la taille des parties.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) cannot be cut into %3 pieces of one size.</source>
        <translation>%1 (%2 octets) ne peut pas être découpé en %3 morceaux de même taille.</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Masquer les options</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Afficher les options</translation>
    </message>
</context>
</TS>
