<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>Probeer ‘zorvelat --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>Kijk hoe een wandelaar als een lichtstraal tussen vier spiegelwanden heen en weer kaatst.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>De versie en de licentie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>Het raster naar BESTAND schrijven, een .png-, .svg- of .pdf-afbeelding, of bij - een PNG naar de standaarduitvoer, zonder venster.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>De cijfers van de wandeling tonen, zonder venster.</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>De hoek, 45, 30, 19.47 of 14.48; anders 45.</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>HOEK</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>De weergave, one-cell of history; anders one-cell.</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>WEERGAVE</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>De stappen vanaf het begin, 0 tot 2147483647; anders 1.</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>Pixels van de afbeelding per pixel van het venster, 0.5 tot 10; anders 1.</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>De cijfers als JSON tonen.</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>een bestandsnaam op %1, of - voor de standaarduitvoer</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>een van %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>een geheel getal van %1 tot %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>een getal van %1 tot %2</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 verwacht %2, niet ‘%3’.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 gaat niet samen met %2.</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 heeft een waarde nodig: %2.</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 gaat alleen samen met --render of --figures.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>Gebruik: zorvelat [opties]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>De standaardopties van Qt werken ook, waaronder -platform NAAM, -display SCHERM
en -style STIJL; zie zorvelat(1).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Uitgegeven onder de MIT-licentie.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kan niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>een apparaatpixelverhouding moet een positief getal zijn</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>het oppervlak zou bij die apparaatpixelverhouding te groot worden</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Afbeelding &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Afbeelding &amp;opslaan…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>Afbeelding af&amp;drukken…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>Wandeling opnieuw &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>&amp;Over Zorvelat</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>Over Zorvelat</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat toont een wandelaar die als een lichtstraal een raster van cellen doorkruist, gespiegeld aan de vier wanden, en elke cel die hij heeft bezocht.&lt;/p&gt;&lt;p&gt;Uitgegeven onder de MIT-licentie.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>Bezochte cellen: %1 van %2</numerusform>
            <numerusform>Bezochte cellen: %1 van %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Nog geen stappen</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Cel van de wandelaar: kolom %1, rij %2, waar hij begint</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>%1 stap gezet</numerusform>
            <numerusform>%1 stappen gezet</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Cel van de wandelaar: kolom %1, rij %2</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>zorvelat-%1-step-%2</source>
        <comment>a picture&apos;s file name: the angle as shown, the steps taken</comment>
        <translation>zorvelat-%1-stap-%2</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>De afbeelding kon niet volledig worden geschreven. Misschien is de schijf vol.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>De afbeelding kon niet worden opgeslagen in %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>De afbeelding kon niet als PNG worden gecodeerd.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>De afbeelding kon niet worden afgedrukt.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>Op weg naar rechtsonder</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>Op weg naar linksonder</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>Op weg naar rechtsboven</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>Op weg naar linksboven</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>Teruggekaatst tegen de bovenste en de linkermuur</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>Teruggekaatst tegen de bovenste en de rechtermuur</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>Teruggekaatst tegen de onderste en de linkermuur</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>Teruggekaatst tegen de onderste en de rechtermuur</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>Teruggekaatst tegen de linkermuur</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>Teruggekaatst tegen de bovenste muur</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>Teruggekaatst tegen de rechtermuur</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>Teruggekaatst tegen de onderste muur</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>Kolom %1, rij %2: de wandelaar</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>Kolom %1, rij %2: bezocht</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>Kolom %1, rij %2: niet bezocht</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>Het pad herhaalt zich na elke %1 stap; alle bereikbare cellen zijn bezocht</numerusform>
            <numerusform>Het pad herhaalt zich na elke %1 stappen; alle bereikbare cellen zijn bezocht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>kan geen scherm openen (%1); het programma heeft een grafische werkomgeving nodig</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>het pakket qt6-wayland, dat Wayland nodig heeft, is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>er is geen scherm beschikbaar</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>de schaal van het scherm</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>kan het venster niet op deze schaal tekenen (%1): %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>stap</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>één cel</translation>
    </message>
    <message>
        <source>history</source>
        <translation>spoor</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langzaam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>snel</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>zeer snel</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>running</source>
        <translation>loopt</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>Wandeling loopt</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Wandeling gestopt</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>Wandeling opnieuw begonnen</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>Hoek %1: de wandelaar volgt hem vanaf de volgende stap</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>Spoor: vanaf de volgende stap is elke bezochte cel te zien</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>Eén cel: vanaf de volgende stap is alleen de cel van de wandelaar te zien</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>Cellen die deze hoek bereikt: %1 van %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>Richting: %1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>Eerste herhaling van het pad: stap %1</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>Periode van het pad: %1 stappen</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>Reflectiesimulator</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>Een straal tussen spiegels volgen</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>Zorvelat laat de wet van de terugkaatsing in actie zien. Een wandelaar doorkruist een veld van 39 bij 40 cellen, één cel tegelijk, en telkens wanneer zijn volgende stap het veld zou verlaten, wordt hij aan de wand gespiegeld, als een lichtstraal tussen spiegels of een bal op een biljarttafel: hij verlaat elke wand onder de hoek waaronder hij aankwam.</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>Kies hoe steil het pad is en kijk hoe de steilheid en de grootte van het veld bepalen waar de wandelaar heen gaat. Sommige paden sluiten zich na een paar keer kaatsen, andere zwerven tot ze het grootste deel van het veld hebben doorkruist, en het spoor van de wandelaar laat zien welke cellen een pad nooit bereikt: het steilste komt maar op de helft ervan.</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>Vier hoeken: één rij per 1, 2, 3 of 4 kolommen</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>Drie snelheden, of stap voor stap</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>Alleen de cel van de wandelaar, of elke cel die hij heeft bezocht</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>Een afbeelding van het raster om te kopiëren of op te slaan</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>terugkaatsing</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>spiegel</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>lichtstraal</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>biljart</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>hoek</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>meetkunde</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>natuurkunde</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>raster</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>Het spoor van de wandelaar na een paar honderd stappen onder de hoek ‘30’</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>De eerste uitgave: de wandelaar op een raster van 39 bij 40 cellen met vier hoeken, drie snelheden en twee weergaven, een afbeelding van het raster om te kopiëren of op te slaan, en het programma in elf talen.</translation>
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
        <translation>Gebruikersopdrachten</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>type: SH</extracomment>
        <translation>NAAM</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>zorvelat - watch a walker bounce like a light ray between four mirror walls</source>
        <extracomment>type: Plain text</extracomment>
        <translation>zorvelat - kijk hoe een wandelaar als een lichtstraal tussen vier spiegelwanden heen en weer kaatst</translation>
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
        <translation>B&lt;zorvelat&gt; [I&lt;opties&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;bestand&gt; [B&lt;--angle&gt; I&lt;hoek&gt;] [B&lt;--view&gt; I&lt;weergave&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;hoek&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>BESCHRIJVING</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; opent een venster met een veld van 39 bij 40 cellen.  Een wandelaar doorkruist het veld cel voor cel volgens een kort, zich herhalend patroon van stappen.  Als een stap het veld zou verlaten, wordt hij aan de wand gespiegeld, zodat de wandelaar tussen de vier wanden heen en weer kaatst als een lichtstraal tussen spiegels.</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>De knop B&lt;stap&gt; zet één stap; de knop B&lt;start&gt;/B&lt;stop&gt; zet de wandeling in gang of stopt haar.  De optiepanelen kiezen wat er getoond wordt (alleen de cel van de wandelaar, of elke cel die hij heeft bezocht), de snelheid (één stap per 1000, 50 of 5 milliseconden) en de hoek (één rij per 1, 2, 3 of 4 kolommen).  Een rechtsklik op het raster, de Menutoets of Shift+F10 opent het menu van het raster: de afbeelding van het raster kopiëren, haar als PNG-bestand opslaan, de wandeling opnieuw beginnen of de versie tonen.  Het venster sluiten beëindigt het programma; er wordt niets bewaard tussen twee keer starten.</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>‘Afbeelding afdrukken’ (Ctrl+P) in het menu drukt het raster af in het midden van de pagina, met daaronder de hoek, de weergave, de stappen en de bezochte cellen.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Met B&lt;--render&gt; of B&lt;--figures&gt; opent het programma geen venster en heeft het geen beeldscherm nodig: het schrijft de afbeelding van het raster, of de cijfers van de wandeling, na de opgegeven stappen vanaf het begin, en sluit af.</translation>
    </message>
    <message>
        <source>KEYS</source>
        <extracomment>type: SH</extracomment>
        <translation>TOETSEN</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;Tab&gt;, B&lt;Shift+Tab&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Tab&gt;, B&lt;Shift+Tab&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Move through the two buttons, the three option groups and the grid; each group is one stop, at its chosen option, and the grid tells a screen reader the walk&apos;s figures.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Gaan langs de twee knoppen, de drie optiegroepen en het raster; elke groep is één stop, bij de gekozen optie, en het raster vertelt een schermlezer de cijfers van de wandeling.</translation>
    </message>
    <message>
        <source>B&lt;Up&gt;, B&lt;Down&gt;, B&lt;Left&gt;, B&lt;Right&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Omhoog&gt;, B&lt;Omlaag&gt;, B&lt;Links&gt;, B&lt;Rechts&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the option above or below in the group, as a click does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Kiezen de optie erboven of eronder in de groep, zoals een klik doet.</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Spatie&gt;, B&lt;Enter&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Kiezen de optie met de focus of drukken de knop met de focus in.</translation>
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
        <translation>Zet één stap, waar de focus ook is.</translation>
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
        <translation>Start of stopt de wandeling, waar de focus ook is.</translation>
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
        <translation>Afsluiten, zoals het venster sluiten.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>OPTIES</translation>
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
        <translation>Een overzicht van de opties tonen en afsluiten.</translation>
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
        <translation>De versie en de licentie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; bestand&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Het raster zoals het venster het toont naar I&lt;bestand&gt; schrijven: naar de uitgang van de naam een PNG-afbeelding, dezelfde als het menu opslaat, of een SVG- of PDF-afbeelding met één rechthoek per cel; B&lt;-&gt; schrijft een PNG naar de standaarduitvoer.  Een bestaand bestand wordt pas vervangen als het nieuwe compleet is.</translation>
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
        <translation>De cel en de richting van de wandelaar tonen, de bezochte cellen, de cellen die de hoek kan bereiken, de stap waarop het pad voor het eerst terugkeert in een toestand waarin het al was, en zijn periode.</translation>
    </message>
    <message>
        <source>B&lt;--angle&gt;I&lt; angle&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--angle&gt;I&lt; hoek&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;45&gt; (the default), B&lt;30&gt;, B&lt;19.47&gt; or B&lt;14.48&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;45&gt; (standaard), B&lt;30&gt;, B&lt;19.47&gt; of B&lt;14.48&gt;.</translation>
    </message>
    <message>
        <source>B&lt;--view&gt;I&lt; view&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--view&gt;I&lt; weergave&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;one-cell&gt; (the default) or B&lt;history&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;one-cell&gt; (standaard) of B&lt;history&gt;.</translation>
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
        <translation>De stappen vanaf het begin, van 0 tot 2147483647; standaard 1.  Hoeveel stappen ook, het duurt niet langer dan de periode van het pad.</translation>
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
        <translation>De grootte van de afbeelding ten opzichte van die van het venster, van 0.5 tot 10; standaard 1.</translation>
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
        <translation>De cijfers als JSON tonen.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>De standaardopties van Qt werken zoals in elk Qt-programma, waaronder:</translation>
    </message>
    <message>
        <source>B&lt;-platform&gt;I&lt; name&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-platform&gt;I&lt; naam&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, such as B&lt;xcb&gt; (X11), B&lt;wayland&gt; or B&lt;offscreen&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Het venstersysteem dat gebruikt wordt, zoals B&lt;xcb&gt; (X11), B&lt;wayland&gt; of B&lt;offscreen&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; scherm&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>De X-server waarmee verbonden wordt, in plaats van B&lt;$DISPLAY&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-style&gt;I&lt; style&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-style&gt;I&lt; stijl&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The widget style.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>De stijl van de bedieningselementen.</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Opties met één streepje die Qt niet kent, slaat Qt zonder melding over. Het programma weigert met een melding elk argument en elke optie met twee streepjes behalve zijn eigen, zodra Qt is gestart.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>AFSLUITSTATUS</translation>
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
        <translation>Het venster werd gesloten, of de hulp of de versie werd getoond.</translation>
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
        <translation>Er kon geen venstersysteem gestart worden (geen scherm, of een onbekend of onbruikbaar platform), het venster kan niet getekend worden op de schaal die de omgeving instelt, of de hulp of de versie kon niet geschreven worden.  Eén regel op de standaardfoutuitvoer zegt welke.</translation>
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
        <translation>De opdrachtregel was fout: een onbekende optie of een argument.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Met B&lt;--render&gt; of B&lt;--figures&gt; betekent 1 dat de afbeelding of de cijfers niet konden worden geschreven, en 2 een waarde, een optie of een optie van het venstersysteem die ze niet aannemen; één regel op de standaardfoutuitvoer noemt die.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>type: SH</extracomment>
        <translation>OMGEVING</translation>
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
        <translation>De X-server waarop het venster verschijnt.</translation>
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
        <translation>De Wayland-compositor, wanneer het Wayland-platform van Qt gebruikt wordt.</translation>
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
        <translation>Het venstersysteem dat gebruikt wordt, zoals met B&lt;-platform&gt;.</translation>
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
        <translation>De schaalinstellingen van Qt; een schaal waarop het venster niet getekend kan worden beëindigt het programma met 1.</translation>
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
        <translation>De taal van het venster en van de meldingen van het programma, de eerste ervan die ingesteld is: Engels of een van @ZORVELAT_LANGUAGE_LIST@.  In de C-locale blijft het programma Engels.</translation>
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
        <translation>Hoe getallen geschreven worden, de eerste ervan die ingesteld is: het decimaalteken van de hoeken en de groepering van de cijfers.</translation>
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
        <translation>Een door dubbele punten gescheiden lijst van talen die vóór de eigen taal van de locale gewenst zijn, zoals B&lt;fr:de&gt;.</translation>
    </message>
</context>
</TS>
