<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>„zorvelat --help“ zeigt mehr.</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>Einem Wanderer zusehen, der wie ein Lichtstrahl zwischen vier Spiegelwänden hin- und herspringt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Version und Lizenz zeigen und beenden.</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>Das Raster in DATEI schreiben, ein .png-, .svg- oder .pdf-Bild, bei - ein PNG auf die Standardausgabe, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>Die Kennzahlen der Wanderung ausgeben, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>Der Winkel, 45, 30, 19.47 oder 14.48; ohne Angabe 45.</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>WINKEL</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>Die Ansicht, one-cell oder history; ohne Angabe one-cell.</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>Die Schritte ab dem Start, 0 bis 2147483647; ohne Angabe 1.</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>Pixel des Bildes je Pixel des Fensters, 0.5 bis 10; ohne Angabe 1.</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>Die Kennzahlen als JSON ausgeben.</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>einen Dateinamen auf %1 oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 erwartet %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 geht nicht zusammen mit %2.</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 braucht einen Wert: %2.</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 geht nur zusammen mit --render oder --figures.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>Aufruf: zorvelat [Optionen]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>Die Standardoptionen von Qt gelten ebenso, darunter -platform NAME, -display DISPLAY
und -style STIL; siehe zorvelat(1).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>ein Gerätepixelverhältnis muss eine positive Zahl sein</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>die Fläche wäre bei diesem Gerätepixelverhältnis zu groß</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>Bild &amp;drucken…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>Wanderung neu &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>&amp;Über Zorvelat</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>Über Zorvelat</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat zeigt einen Wanderer, der ein Raster aus Zellen wie ein Lichtstrahl durchquert und an den vier Wänden gespiegelt wird, und jede Zelle, die er besucht hat.&lt;/p&gt;&lt;p&gt;Veröffentlicht unter der MIT-Lizenz.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>Besuchte Zellen: %1 von %2</numerusform>
            <numerusform>Besuchte Zellen: %1 von %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Noch keine Schritte</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Zelle des Wanderers: Spalte %1, Zeile %2, wo er beginnt</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>Zurückgelegt: %1 Schritt</numerusform>
            <numerusform>Zurückgelegt: %1 Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Zelle des Wanderers: Spalte %1, Zeile %2</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>zorvelat-%1-step-%2</source>
        <comment>a picture&apos;s file name: the angle as shown, the steps taken</comment>
        <translation>zorvelat-%1-schritt-%2</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>Das Bild konnte nicht vollständig geschrieben werden. Der Datenträger ist vielleicht voll.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Das Bild konnte nicht als PNG kodiert werden.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>Unterwegs nach rechts unten</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>Unterwegs nach links unten</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>Unterwegs nach rechts oben</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>Unterwegs nach links oben</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>Von der oberen und der linken Wand abgeprallt</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>Von der oberen und der rechten Wand abgeprallt</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>Von der unteren und der linken Wand abgeprallt</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>Von der unteren und der rechten Wand abgeprallt</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>Von der linken Wand abgeprallt</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>Von der oberen Wand abgeprallt</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>Von der rechten Wand abgeprallt</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>Von der unteren Wand abgeprallt</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>Spalte %1, Zeile %2: der Wanderer</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>Spalte %1, Zeile %2: besucht</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>Spalte %1, Zeile %2: nicht besucht</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>Der Weg wiederholt sich nach je %1 Schritt; alle erreichbaren Zellen sind besucht</numerusform>
            <numerusform>Der Weg wiederholt sich alle %1 Schritte; alle erreichbaren Zellen sind besucht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>kann keine Anzeige öffnen (%1); das Programm braucht eine grafische Arbeitsumgebung</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>das Paket qt6-wayland, das Wayland braucht, ist nicht installiert</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>kein Bildschirm verfügbar</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>die Skalierung des Bildschirms</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>kann das Fenster in dieser Skalierung nicht zeichnen (%1): %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>eine Zelle</translation>
    </message>
    <message>
        <source>history</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>sehr schnell</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>Wanderung läuft</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Wanderung angehalten</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>Wanderung neu begonnen</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>Winkel %1: der Wanderer folgt ihm ab dem nächsten Schritt</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>Verlauf: ab dem nächsten Schritt wird jede besuchte Zelle gezeigt</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>Eine Zelle: ab dem nächsten Schritt wird nur die Zelle des Wanderers gezeigt</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>Zellen, die dieser Winkel erreicht: %1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>Richtung: %1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>Erste Wiederholung des Weges: Schritt %1</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>Periode des Weges: %1 Schritte</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>Reflexionssimulator</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>Licht zwischen Spiegeln verfolgen</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>Zorvelat zeigt das Reflexionsgesetz in Aktion. Ein Wanderer durchquert ein Feld aus 39 mal 40 Zellen, eine Zelle nach der anderen, und wann immer sein nächster Schritt das Feld verlassen würde, wird er an der Wand gespiegelt, wie ein Lichtstrahl zwischen Spiegeln oder eine Kugel auf dem Billardtisch: Er verlässt jede Wand in dem Winkel, in dem er sie getroffen hat.</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>Wählen Sie, wie steil der Weg ist, und sehen Sie zu, wie die Steilheit und die Größe des Feldes bestimmen, wohin der Wanderer geht. Manche Wege schließen sich nach wenigen Abprallern, andere irren umher, bis sie den größten Teil des Feldes durchquert haben, und der Verlauf des Wanderers zeigt, welche Zellen ein Weg nie erreicht: Der steilste trifft nur die Hälfte von ihnen.</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>Vier Winkel: eine Zeile auf je 1, 2, 3 oder 4 Spalten</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>Drei Tempi oder ein Schritt nach dem anderen</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>Nur die Zelle des Wanderers oder jede Zelle, die er besucht hat</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>Ein Bild des Rasters zum Kopieren oder Speichern</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>Reflexion</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>Lichtstrahl</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>Billard</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>Physik</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>Der Verlauf des Wanderers nach einigen hundert Schritten im Winkel „30“</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>Die erste Veröffentlichung: der Wanderer auf einem Raster aus 39 mal 40 Zellen mit vier Winkeln, drei Tempi und zwei Ansichten, ein Bild des Rasters zum Kopieren oder Speichern und das Programm in elf Sprachen.</translation>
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
        <translation>Dienstprogramme für Benutzer</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>type: SH</extracomment>
        <translation>BEZEICHNUNG</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>zorvelat - watch a walker bounce like a light ray between four mirror walls</source>
        <extracomment>type: Plain text</extracomment>
        <translation>zorvelat - einem Wanderer zusehen, der wie ein Lichtstrahl zwischen vier Spiegelwänden hin- und herspringt</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>type: SH</extracomment>
        <translation>ÜBERSICHT</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; [I&lt;options&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; [I&lt;Optionen&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;Datei&gt; [B&lt;--angle&gt; I&lt;Winkel&gt;] [B&lt;--view&gt; I&lt;Ansicht&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;Winkel&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>BESCHREIBUNG</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; öffnet ein Fenster mit einem Feld aus 39 mal 40 Zellen.  Ein Wanderer durchquert das Feld Zelle für Zelle nach einem kurzen, sich wiederholenden Muster von Schritten.  Würde ein Schritt das Feld verlassen, wird er an der Wand gespiegelt, so dass der Wanderer zwischen den vier Wänden hin- und herspringt wie ein Lichtstrahl zwischen Spiegeln.</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Die Schaltfläche B&lt;Schritt&gt; macht einen Schritt; die Schaltfläche B&lt;Start&gt;/B&lt;Stopp&gt; setzt die Wanderung in Gang oder hält sie an.  Die Optionsfelder wählen, was gezeigt wird (nur die Zelle des Wanderers oder jede Zelle, die er besucht hat), das Tempo (ein Schritt alle 1000, 50 oder 5 Millisekunden) und den Winkel (eine Zeile auf je 1, 2, 3 oder 4 Spalten).  Ein Rechtsklick auf das Raster, die Menütaste oder Umschalt+F10 öffnet das Menü des Rasters: das Bild des Rasters kopieren, es als PNG-Datei speichern, die Wanderung neu beginnen oder die Version zeigen.  Das Schließen des Fensters beendet das Programm; zwischen zwei Läufen bleibt nichts erhalten.</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>„Bild drucken“ (Strg+P) im Menü druckt das Raster in der Mitte der Seite, darunter den Winkel, die Ansicht, die Schritte und die besuchten Zellen.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Mit B&lt;--render&gt; oder B&lt;--figures&gt; öffnet das Programm kein Fenster und braucht keine Anzeige: Es schreibt das Bild des Rasters oder die Kennzahlen der Wanderung nach den angegebenen Schritten ab dem Start und beendet sich.</translation>
    </message>
    <message>
        <source>KEYS</source>
        <extracomment>type: SH</extracomment>
        <translation>TASTEN</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;Tab&gt;, B&lt;Shift+Tab&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Tab&gt;, B&lt;Umschalt+Tab&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Move through the two buttons, the three option groups and the grid; each group is one stop, at its chosen option, and the grid tells a screen reader the walk&apos;s figures.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Wechselt zwischen den beiden Schaltflächen, den drei Optionsgruppen und dem Raster; jede Gruppe ist ein Halt, bei ihrer gewählten Option, und das Raster nennt einem Bildschirmleser die Zahlen der Wanderung.</translation>
    </message>
    <message>
        <source>B&lt;Up&gt;, B&lt;Down&gt;, B&lt;Left&gt;, B&lt;Right&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Hoch&gt;, B&lt;Runter&gt;, B&lt;Links&gt;, B&lt;Rechts&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the option above or below in the group, as a click does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Wählt die Option darüber oder darunter in der Gruppe, wie ein Klick.</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Leertaste&gt;, B&lt;Eingabe&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Wählt die Option mit dem Fokus oder drückt die Schaltfläche mit dem Fokus.</translation>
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
        <translation>Macht einen Schritt, wo auch immer der Fokus ist.</translation>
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
        <translation>Startet oder stoppt die Wanderung, wo auch immer der Fokus ist.</translation>
    </message>
    <message>
        <source>B&lt;Ctrl+Q&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Strg+Q&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Quit, as closing the window does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Beendet das Programm, wie das Schließen des Fensters.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>OPTIONEN</translation>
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
        <translation>Eine Übersicht der Optionen zeigen und beenden.</translation>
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
        <translation>Version und Lizenz zeigen und beenden.</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; Datei&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Das Raster, wie das Fenster es zeigt, in I&lt;Datei&gt; schreiben: je nach Endung des Namens ein PNG-Bild, genau wie das Menü es speichert, oder ein SVG- oder PDF-Bild mit einem Rechteck je Zelle; B&lt;-&gt; schreibt ein PNG auf die Standardausgabe.  Eine vorhandene Datei wird erst ersetzt, wenn die neue vollständig ist.</translation>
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
        <translation>Die Zelle und die Richtung des Wanderers ausgeben, die besuchten Zellen, die Zellen, die der Winkel erreichen kann, den Schritt, bei dem der Weg zum ersten Mal in einen früheren Zustand zurückkehrt, und seine Periode.</translation>
    </message>
    <message>
        <source>B&lt;--angle&gt;I&lt; angle&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--angle&gt;I&lt; Winkel&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;45&gt; (the default), B&lt;30&gt;, B&lt;19.47&gt; or B&lt;14.48&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;45&gt; (ohne Angabe), B&lt;30&gt;, B&lt;19.47&gt; oder B&lt;14.48&gt;.</translation>
    </message>
    <message>
        <source>B&lt;--view&gt;I&lt; view&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--view&gt;I&lt; Ansicht&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;one-cell&gt; (the default) or B&lt;history&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;one-cell&gt; (ohne Angabe) oder B&lt;history&gt;.</translation>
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
        <translation>Die Schritte ab dem Start, von 0 bis 2147483647; ohne Angabe 1.  Beliebig viele Schritte dauern nicht länger als die Periode des Weges.</translation>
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
        <translation>Die Größe des Bildes im Verhältnis zu der des Fensters, von 0.5 bis 10; ohne Angabe 1.</translation>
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
        <translation>Die Kennzahlen als JSON ausgeben.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Die Standardoptionen von Qt gelten wie in jedem Qt-Programm, darunter:</translation>
    </message>
    <message>
        <source>B&lt;-platform&gt;I&lt; name&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-platform&gt;I&lt; Name&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, such as B&lt;xcb&gt; (X11), B&lt;wayland&gt; or B&lt;offscreen&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Das zu verwendende Fenstersystem, etwa B&lt;xcb&gt; (X11), B&lt;wayland&gt; oder B&lt;offscreen&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; Anzeige&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Der X-Server, mit dem verbunden wird, statt B&lt;$DISPLAY&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-style&gt;I&lt; style&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-style&gt;I&lt; Stil&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The widget style.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Der Stil der Bedienelemente.</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Optionen mit einem Bindestrich, die Qt nicht kennt, übergeht Qt wortlos. Argumente und Optionen mit zwei Bindestrichen außer seinen eigenen weist das Programm mit einer Meldung zurück, sobald Qt gestartet ist.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>RÜCKGABEWERT</translation>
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
        <translation>Das Fenster wurde geschlossen, oder die Hilfe oder die Version wurde gezeigt.</translation>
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
        <translation>Kein Fenstersystem konnte gestartet werden (keine Anzeige oder eine unbekannte oder unbrauchbare Plattform), das Fenster kann in der Skalierung, die die Umgebung setzt, nicht gezeichnet werden, oder die Hilfe oder die Version konnte nicht geschrieben werden.  Eine Zeile in der Standardfehlerausgabe nennt den Grund.</translation>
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
        <translation>Die Befehlszeile war falsch: eine unbekannte Option oder ein Argument.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Mit B&lt;--render&gt; oder B&lt;--figures&gt; bedeutet 1, dass das Bild oder die Kennzahlen nicht geschrieben werden konnten, und 2 einen Wert, eine Option oder eine Option des Fenstersystems, die sie nicht annehmen; eine Zeile auf der Standardfehlerausgabe nennt sie.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>type: SH</extracomment>
        <translation>UMGEBUNGSVARIABLEN</translation>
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
        <translation>Der X-Server, auf dem das Fenster erscheint.</translation>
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
        <translation>Der Wayland-Compositor, wenn die Wayland-Plattform von Qt verwendet wird.</translation>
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
        <translation>Das zu verwendende Fenstersystem, wie mit B&lt;-platform&gt;.</translation>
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
        <translation>Die Skalierungseinstellungen von Qt; eine, in der das Fenster nicht gezeichnet werden kann, beendet das Programm mit 1.</translation>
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
        <translation>Die Sprache des Fensters und der Meldungen des Programms, die erste davon, die gesetzt ist: Englisch oder eine von @ZORVELAT_LANGUAGE_LIST@.  In der C-Locale bleibt das Programm englisch.</translation>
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
        <translation>Wie Zahlen geschrieben werden, die erste davon, die gesetzt ist: das Dezimaltrennzeichen der Winkel und die Gruppierung der Zahlen.</translation>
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
        <translation>Eine durch Doppelpunkte getrennte Liste von Sprachen, die vor der eigenen der Locale gewünscht sind, etwa B&lt;fr:de&gt;.</translation>
    </message>
</context>
</TS>
