<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;zorvelat --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>Regarder un marcheur rebondir comme un rayon de lumière entre quatre murs miroirs.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Afficher la version et la licence, et quitter.</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>Écrire la grille dans FICHIER, une image .png, .svg ou .pdf, ou un PNG sur la sortie standard pour -, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>Afficher les chiffres de la marche, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>L’angle, 45, 30, 19.47 ou 14.48 ; 45 par défaut.</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGLE</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>La vue, one-cell ou history ; one-cell par défaut.</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VUE</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>Les pas faits depuis le départ, de 0 à 2147483647 ; 1 par défaut.</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>Pixels de l’image par pixel de la fenêtre, de 0.5 à 10 ; 1 par défaut.</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>Afficher les chiffres en JSON.</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>un nom de fichier se terminant par %1, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>l’une des valeurs %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 attend %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 ne va pas avec %2.</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 demande une valeur&#xa0;: %2.</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 ne va qu’avec --render ou --figures.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>Utilisation&#xa0;: zorvelat [options]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>Les options standard de Qt fonctionnent aussi, entre autres -platform NOM, -display ÉCRAN
et -style STYLE&#xa0;; voir zorvelat(1).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Publié sous la licence MIT.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>le rapport de pixels de l’appareil doit être un nombre positif</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>la surface serait trop grande avec ce rapport de pixels de l’appareil</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Enregistrer l’image…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>&amp;Imprimer l’image…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>&amp;Recommencer la marche</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>À &amp;propos de Zorvelat</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>À propos de Zorvelat</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat montre un marcheur qui traverse une grille de cases comme un rayon de lumière, réfléchi par les quatre murs, et chaque case qu’il a visitée.&lt;/p&gt;&lt;p&gt;Publié sous la licence MIT.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>%1 case visitée sur %2</numerusform>
            <numerusform>%1 cases visitées sur %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Aucun pas pour l’instant</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Case du marcheur&#xa0;: colonne %1, ligne %2, son point de départ</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>%1 pas effectué</numerusform>
            <numerusform>%1 pas effectués</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Case du marcheur&#xa0;: colonne %1, ligne %2</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>zorvelat-%1-step-%2</source>
        <comment>a picture&apos;s file name: the angle as shown, the steps taken</comment>
        <translation>zorvelat-%1-pas-%2</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>L’image n’a pas pu être écrite en entier. Le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>L’image n’a pas pu être enregistrée dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>L’image n’a pas pu être encodée en PNG.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>L’image n’a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>En direction du bas et de la droite</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>En direction du bas et de la gauche</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>En direction du haut et de la droite</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>En direction du haut et de la gauche</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>A rebondi sur les murs du haut et de gauche</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>A rebondi sur les murs du haut et de droite</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>A rebondi sur les murs du bas et de gauche</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>A rebondi sur les murs du bas et de droite</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>A rebondi sur le mur de gauche</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>A rebondi sur le mur du haut</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>A rebondi sur le mur de droite</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>A rebondi sur le mur du bas</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>Colonne %1, ligne %2&#xa0;: le marcheur</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>Colonne %1, ligne %2&#xa0;: visitée</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>Colonne %1, ligne %2&#xa0;: pas visitée</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>Le chemin se répète tous les %1 pas&#xa0;; toutes les cases atteignables sont visitées</numerusform>
            <numerusform>Le chemin se répète tous les %1 pas&#xa0;; toutes les cases atteignables sont visitées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>impossible d’ouvrir un écran (%1)&#xa0;; il faut un bureau graphique</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>le paquet qt6-wayland, nécessaire à Wayland, n’est pas installé</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>aucun écran n’est disponible</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>l’échelle de l’écran</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>impossible de dessiner la fenêtre à cette échelle (%1)&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>avancer</translation>
    </message>
    <message>
        <source>start</source>
        <translation>démarrer</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>une case</translation>
    </message>
    <message>
        <source>history</source>
        <translation>historique</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lent</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>très rapide</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>Marche en cours</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Marche arrêtée</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>Marche recommencée</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>Angle %1&#xa0;: le marcheur le suit dès le prochain pas</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>Historique&#xa0;: chaque case visitée est montrée dès le prochain pas</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>Une case&#xa0;: seule la case du marcheur est montrée dès le prochain pas</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>Cases atteintes sous cet angle&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>Direction&#xa0;: %1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>Première répétition du chemin&#xa0;: pas %1</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>Période du chemin&#xa0;: %1 pas</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>Simulateur de réflexion</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>Un rayon qui rebondit entre miroirs</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>Zorvelat montre la loi de la réflexion à l’œuvre. Un marcheur traverse un champ de 39 cases sur 40, une case à la fois, et chaque fois que son prochain pas le ferait sortir du champ, il est réfléchi par le mur, comme un rayon de lumière entre des miroirs ou une boule sur un billard&#xa0;: il quitte chaque mur sous l’angle sous lequel il l’a atteint.</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>Choisissez la pente du chemin et regardez comment la pente et la taille du champ décident où va le marcheur. Certains chemins se referment sur eux-mêmes après quelques rebonds, d’autres errent jusqu’à avoir traversé presque tout le champ, et l’historique du marcheur montre les cases qu’un chemin n’atteint jamais&#xa0;: le plus pentu ne passe que sur la moitié d’entre elles.</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>Quatre angles&#xa0;: une ligne pour 1, 2, 3 ou 4 colonnes</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>Trois vitesses, ou un pas à la fois</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>Seulement la case du marcheur, ou chaque case qu’il a visitée</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>Une image de la grille à copier ou à enregistrer</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>réflexion</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>miroir</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>rayon lumineux</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>billard</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>physique</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>L’historique du marcheur après quelques centaines de pas à l’angle «&#xa0;30&#xa0;»</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>La première version&#xa0;: le marcheur sur une grille de 39 cases sur 40 avec quatre angles, trois vitesses et deux affichages, une image de la grille à copier ou à enregistrer, et le programme en onze langues.</translation>
    </message>
    <message>
        <source>ZORVELAT</source>
        <extracomment>type: TH</extracomment>
        <translation>ZORVELAT</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>@ZORVELAT_RELEASE_DATE@</source>
        <extracomment>type: TH</extracomment>
        <translation>@ZORVELAT_RELEASE_DATE@</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Zorvelat @PROJECT_VERSION@</source>
        <extracomment>type: TH</extracomment>
        <translation>Zorvelat @PROJECT_VERSION@</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>User Commands</source>
        <extracomment>type: TH</extracomment>
        <translation>Commandes de l’utilisateur</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>type: SH</extracomment>
        <translation>NOM</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>zorvelat - watch a walker bounce like a light ray between four mirror walls</source>
        <extracomment>type: Plain text</extracomment>
        <translation>zorvelat - regarder un marcheur rebondir comme un rayon de lumière entre quatre murs miroirs</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>type: SH</extracomment>
        <translation>SYNOPSIS</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; [I&lt;options&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; [I&lt;options&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;fichier&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;vue&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>DESCRIPTION</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; ouvre une fenêtre avec un champ de 39 cases sur 40.  Un marcheur traverse le champ une case à la fois selon un court motif de pas qui se répète.  Quand un pas le ferait sortir du champ, il est réfléchi par le mur, si bien que le marcheur rebondit entre les quatre murs comme un rayon de lumière entre des miroirs.</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Le bouton B&lt;avancer&gt; fait un pas&#xa0;; le bouton B&lt;démarrer&gt;/B&lt;arrêter&gt; lance la marche ou l’arrête.  Les panneaux d’options choisissent ce qui est affiché (seulement la case du marcheur, ou chaque case qu’il a visitée), la vitesse (un pas toutes les 1000, 50 ou 5 millisecondes) et l’angle (une ligne pour 1, 2, 3 ou 4 colonnes).  Un clic droit sur la grille, la touche Menu ou Maj+F10 ouvre le menu de la grille&#xa0;: copier l’image de la grille, l’enregistrer en fichier PNG, recommencer la marche ou afficher la version.  Fermer la fenêtre termine le programme&#xa0;; rien n’est conservé d’une exécution à l’autre.</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>«&#xa0;Imprimer l’image&#xa0;» (Ctrl+P) dans le menu imprime la grille au milieu de la page, avec en dessous l’angle, la vue, les pas et les cases visitées.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Avec B&lt;--render&gt; ou B&lt;--figures&gt;, le programme n’ouvre pas de fenêtre et n’a besoin d’aucun affichage&#xa0;: il écrit l’image de la grille, ou les chiffres de la marche, après les pas donnés depuis le départ, puis se termine.</translation>
    </message>
    <message>
        <source>KEYS</source>
        <extracomment>type: SH</extracomment>
        <translation>TOUCHES</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;Tab&gt;, B&lt;Shift+Tab&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Tab&gt;, B&lt;Maj+Tab&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Move through the two buttons, the three option groups and the grid; each group is one stop, at its chosen option, and the grid tells a screen reader the walk&apos;s figures.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Passer d’un bouton à l’autre, d’un groupe d’options à l’autre et à la grille&#xa0;; chaque groupe est un seul arrêt, sur son option choisie, et la grille donne à un lecteur d’écran les chiffres de la marche.</translation>
    </message>
    <message>
        <source>B&lt;Up&gt;, B&lt;Down&gt;, B&lt;Left&gt;, B&lt;Right&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Haut&gt;, B&lt;Bas&gt;, B&lt;Gauche&gt;, B&lt;Droite&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the option above or below in the group, as a click does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Choisir l’option au-dessus ou au-dessous dans le groupe, comme le fait un clic.</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Espace&gt;, B&lt;Entrée&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Choisir l’option qui a le focus, ou appuyer sur le bouton qui a le focus.</translation>
    </message>
    <message>
        <source>B&lt;F10&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;F10&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Make one step, wherever the focus is.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Faire un pas, où que soit le focus.</translation>
    </message>
    <message>
        <source>B&lt;F5&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;F5&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Start or stop the walk, wherever the focus is.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Démarrer ou arrêter la marche, où que soit le focus.</translation>
    </message>
    <message>
        <source>B&lt;Ctrl+Q&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Ctrl+Q&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Quit, as closing the window does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Quitter, comme en fermant la fenêtre.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>OPTIONS</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;-h&gt;, B&lt;--help&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-h&gt;, B&lt;--help&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Show a summary of the options and exit.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Afficher un résumé des options et quitter.</translation>
    </message>
    <message>
        <source>B&lt;-v&gt;, B&lt;--version&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-v&gt;, B&lt;--version&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Afficher la version et la licence, et quitter.</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; fichier&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Écrire la grille telle que la fenêtre la montre dans I&lt;fichier&gt;&#xa0;: selon la terminaison du nom, une image PNG, identique à celle que le menu enregistre, ou une image SVG ou PDF avec un rectangle par case&#xa0;; B&lt;-&gt; écrit un PNG sur la sortie standard.  Un fichier existant n’est remplacé qu’une fois le nouveau complet.</translation>
    </message>
    <message>
        <source>B&lt;--figures&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--figures&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Print the walker&apos;s cell and heading, the cells visited, the cells the angle can reach, the step at which the path first comes back to a state it was in, and its period.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Afficher la case et la direction du marcheur, les cases visitées, les cases que l’angle peut atteindre, le pas auquel le chemin revient pour la première fois à un état où il était déjà, et sa période.</translation>
    </message>
    <message>
        <source>B&lt;--angle&gt;I&lt; angle&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--angle&gt;I&lt; angle&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;45&gt; (the default), B&lt;30&gt;, B&lt;19.47&gt; or B&lt;14.48&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;45&gt; (par défaut), B&lt;30&gt;, B&lt;19.47&gt; ou B&lt;14.48&gt;.</translation>
    </message>
    <message>
        <source>B&lt;--view&gt;I&lt; view&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--view&gt;I&lt; vue&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;one-cell&gt; (the default) or B&lt;history&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;one-cell&gt; (par défaut) ou B&lt;history&gt;.</translation>
    </message>
    <message>
        <source>B&lt;--steps&gt;I&lt; n&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--steps&gt;I&lt; n&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The steps taken from the start, from 0 to 2147483647; 1 by default.  Any number of steps takes no longer than the path&apos;s period.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Les pas faits depuis le départ, de 0 à 2147483647&#xa0;; 1 par défaut.  Un nombre de pas quelconque ne prend pas plus de temps que la période du chemin.</translation>
    </message>
    <message>
        <source>B&lt;--scale&gt;I&lt; r&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--scale&gt;I&lt; r&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The picture&apos;s size against the window&apos;s, from 0.5 to 10; 1 by default.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>La taille de l’image par rapport à celle de la fenêtre, de 0.5 à 10&#xa0;; 1 par défaut.</translation>
    </message>
    <message>
        <source>B&lt;--json&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--json&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Afficher les chiffres en JSON.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Les options standard de Qt fonctionnent comme dans tout programme Qt, entre autres&#xa0;:</translation>
    </message>
    <message>
        <source>B&lt;-platform&gt;I&lt; name&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-platform&gt;I&lt; nom&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, such as B&lt;xcb&gt; (X11), B&lt;wayland&gt; or B&lt;offscreen&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Le système de fenêtres à utiliser, comme B&lt;xcb&gt; (X11), B&lt;wayland&gt; ou B&lt;offscreen&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; écran&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Le serveur X auquel se connecter, au lieu de B&lt;$DISPLAY&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-style&gt;I&lt; style&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-style&gt;I&lt; style&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The widget style.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Le style des éléments d’interface.</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Qt ignore sans rien dire les options à un tiret qu’il ne connaît pas. Le programme refuse par un message tout argument et toute option à deux tirets autre que les siennes, une fois Qt démarré.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>CODE DE RETOUR</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;0&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;0&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window was closed, or the help or the version was shown.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>La fenêtre a été fermée, ou l’aide ou la version a été affichée.</translation>
    </message>
    <message>
        <source>B&lt;1&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;1&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>No window system could be started (no display, or an unknown or unusable platform), the window cannot be drawn at the scale that the environment sets, or the help or the version could not be written. One line on standard error says which.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Aucun système de fenêtres n’a pu être démarré (pas d’écran, ou une plateforme inconnue ou inutilisable), la fenêtre ne peut pas être dessinée à l’échelle que fixe l’environnement, ou l’aide ou la version n’a pas pu être écrite.  Une ligne sur la sortie d’erreur dit laquelle de ces raisons.</translation>
    </message>
    <message>
        <source>B&lt;2&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;2&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The command line was wrong: an unknown option or an argument.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>La ligne de commande était incorrecte&#xa0;: une option inconnue ou un argument.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Avec B&lt;--render&gt; ou B&lt;--figures&gt;, 1 signifie que l’image ou les chiffres n’ont pas pu être écrits, et 2 une valeur, une option ou une option du système de fenêtres qu’ils n’acceptent pas&#xa0;; une ligne sur la sortie d’erreur standard le précise.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>type: SH</extracomment>
        <translation>ENVIRONNEMENT</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;DISPLAY&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;DISPLAY&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server the window is shown on.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Le serveur X sur lequel la fenêtre s’affiche.</translation>
    </message>
    <message>
        <source>B&lt;WAYLAND_DISPLAY&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;WAYLAND_DISPLAY&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The Wayland compositor, where Qt&apos;s Wayland platform is used.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Le compositeur Wayland, quand la plateforme Wayland de Qt est utilisée.</translation>
    </message>
    <message>
        <source>B&lt;QT_QPA_PLATFORM&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;QT_QPA_PLATFORM&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, as with B&lt;-platform&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Le système de fenêtres à utiliser, comme avec B&lt;-platform&gt;.</translation>
    </message>
    <message>
        <source>B&lt;QT_SCALE_FACTOR&gt;, B&lt;QT_SCREEN_SCALE_FACTORS&gt;, B&lt;QT_FONT_DPI&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;QT_SCALE_FACTOR&gt;, B&lt;QT_SCREEN_SCALE_FACTORS&gt;, B&lt;QT_FONT_DPI&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Qt&apos;s scale settings; one at which the window cannot be drawn ends the program with 1.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Les réglages d’échelle de Qt&#xa0;; une échelle à laquelle la fenêtre ne peut pas être dessinée termine le programme avec 1.</translation>
    </message>
    <message>
        <source>B&lt;LC_ALL&gt;, B&lt;LC_MESSAGES&gt;, B&lt;LANG&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;LC_ALL&gt;, B&lt;LC_MESSAGES&gt;, B&lt;LANG&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The language of the window and of the program&apos;s messages, the first of them that is set: English or one of @ZORVELAT_LANGUAGE_LIST@.  In the C locale the program stays English.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>La langue de la fenêtre et des messages du programme, la première de ces variables qui est définie&#xa0;: l’anglais ou l’une de @ZORVELAT_LANGUAGE_LIST@.  Avec la locale C, le programme reste en anglais.</translation>
    </message>
    <message>
        <source>B&lt;LC_ALL&gt;, B&lt;LC_NUMERIC&gt;, B&lt;LANG&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;LC_ALL&gt;, B&lt;LC_NUMERIC&gt;, B&lt;LANG&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>How numbers are written, the first of them that is set: the angles&apos; decimal separator and the grouping of the counts.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>L’écriture des nombres, la première de ces variables qui est définie&#xa0;: le séparateur décimal des angles et le séparateur des milliers.</translation>
    </message>
    <message>
        <source>B&lt;LANGUAGE&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;LANGUAGE&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>A colon-separated list of languages wanted before the locale&apos;s own, as in B&lt;fr:de&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Une liste de langues séparées par des deux-points, voulues avant celle de la locale, comme B&lt;fr:de&gt;.</translation>
    </message>
</context>
</TS>
