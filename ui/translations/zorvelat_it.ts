<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>Provare «zorvelat --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>Osserva un camminatore rimbalzare come un raggio di luce tra quattro pareti a specchio.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrare questo aiuto e uscire.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Mostrare la versione e la licenza, e uscire.</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>Scrivere la griglia in FILE, un’immagine .png, .svg o .pdf, o un PNG sullo standard output con -, senza aprire finestre.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>Stampare i dati della camminata, senza aprire finestre.</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>L’angolo, 45, 30, 19.47 o 14.48; 45 se non indicato.</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGOLO</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>La vista, one-cell o history; one-cell se non indicata.</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VISTA</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>I passi fatti dall’inizio, da 0 a 2147483647; 1 se non indicato.</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>Pixel dell’immagine per pixel della finestra, da 0.5 a 10; 1 se non indicato.</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>Stampare i dati in JSON.</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>un nome di file che finisce in %1, o - per lo standard output</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>uno tra %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un numero da %1 a %2</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 accetta %2, non «%3».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 non si usa con %2.</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 richiede un valore: %2.</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 si usa solo con --render o --figures.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>Uso: zorvelat [opzioni]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>Funzionano anche le opzioni standard di Qt, tra cui -platform NOME, -display SCHERMO
e -style STILE; vedere zorvelat(1).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Distribuito con la licenza MIT.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>il rapporto dei pixel del dispositivo deve essere un numero positivo</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>la superficie sarebbe troppo grande con quel rapporto dei pixel del dispositivo</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copia l’immagine</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Salva l’immagine…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>Stam&amp;pa l’immagine…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>&amp;Ricomincia la camminata</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>I&amp;nformazioni su Zorvelat</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>Informazioni su Zorvelat</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat mostra un camminatore che attraversa una griglia di celle come un raggio di luce, riflesso dalle quattro pareti, e ogni cella che ha visitato.&lt;/p&gt;&lt;p&gt;Distribuito con la licenza MIT.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>%1 cella visitata su %2</numerusform>
            <numerusform>%1 celle visitate su %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Ancora nessun passo</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Cella del camminatore: colonna %1, riga %2, dove parte</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>%1 passo fatto</numerusform>
            <numerusform>%1 passi fatti</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Cella del camminatore: colonna %1, riga %2</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>zorvelat-%1-step-%2</source>
        <comment>a picture&apos;s file name: the angle as shown, the steps taken</comment>
        <translation>zorvelat-%1-passo-%2</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>Impossibile scrivere l’immagine per intero. Il disco potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Impossibile salvare l’immagine in %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Impossibile codificare l’immagine come PNG.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salva l’immagine</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Impossibile stampare l’immagine.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>Diretto in basso a destra</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>Diretto in basso a sinistra</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>Diretto in alto a destra</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>Diretto in alto a sinistra</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>Rimbalzato sulle pareti in alto e a sinistra</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>Rimbalzato sulle pareti in alto e a destra</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>Rimbalzato sulle pareti in basso e a sinistra</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>Rimbalzato sulle pareti in basso e a destra</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>Rimbalzato sulla parete sinistra</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>Rimbalzato sulla parete in alto</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>Rimbalzato sulla parete destra</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>Rimbalzato sulla parete in basso</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>Colonna %1, riga %2: il camminatore</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>Colonna %1, riga %2: visitata</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>Colonna %1, riga %2: non visitata</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>Il percorso si ripete ogni %1 passo; tutte le celle raggiungibili sono visitate</numerusform>
            <numerusform>Il percorso si ripete ogni %1 passi; tutte le celle raggiungibili sono visitate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>impossibile aprire uno schermo (%1); serve un desktop grafico</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>il pacchetto qt6-wayland, necessario per Wayland, non è installato</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>nessuno schermo disponibile</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>la scala dello schermo</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>impossibile disegnare la finestra a questa scala (%1): %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>avanza</translation>
    </message>
    <message>
        <source>start</source>
        <translation>avvia</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>una cella</translation>
    </message>
    <message>
        <source>history</source>
        <translation>traccia</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>velocissima</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>ferma</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>ferma</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>Camminata in corso</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Camminata fermata</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>Camminata ricominciata</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>Angolo %1: il camminatore lo segue dal prossimo passo</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>Traccia: dal prossimo passo si vede ogni cella visitata</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>Una cella: dal prossimo passo si vede solo la cella del camminatore</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>Celle raggiunte con questo angolo: %1 su %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>Direzione: %1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>Prima ripetizione del percorso: passo %1</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>Periodo del percorso: %1 passi</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>Simulatore di riflessione</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>Un raggio che rimbalza tra specchi</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>Zorvelat mostra la legge della riflessione all’opera. Un camminatore attraversa un campo di 39 per 40 celle, una cella alla volta, e ogni volta che il passo successivo lo porterebbe fuori dal campo viene riflesso dalla parete, come un raggio di luce tra specchi o una palla su un tavolo da biliardo: lascia ogni parete con lo stesso angolo con cui l’ha raggiunta.</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>Scegli quanto è ripido il percorso e osserva come la pendenza e la grandezza del campo decidono dove va il camminatore. Alcuni percorsi si richiudono su sé stessi dopo pochi rimbalzi, altri vagano finché non hanno attraversato quasi tutto il campo, e la traccia del camminatore mostra quali celle un percorso non raggiunge mai: il più ripido ne tocca solo la metà.</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>Quattro angoli: una riga ogni 1, 2, 3 o 4 colonne</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>Tre velocità, o un passo alla volta</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>Solo la cella del camminatore, o ogni cella che ha visitato</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>Un’immagine della griglia da copiare o salvare</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>riflessione</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>specchio</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>raggio di luce</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>biliardo</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>angolo</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>fisica</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>griglia</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>La traccia del camminatore dopo qualche centinaio di passi con l’angolo «30»</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>La prima versione: il camminatore su una griglia di 39 per 40 celle con quattro angoli, tre velocità e due viste, un’immagine della griglia da copiare o salvare, e il programma in undici lingue.</translation>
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
        <translation>Comandi utente</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>type: SH</extracomment>
        <translation>NOME</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>zorvelat - watch a walker bounce like a light ray between four mirror walls</source>
        <extracomment>type: Plain text</extracomment>
        <translation>zorvelat - osserva un camminatore rimbalzare come un raggio di luce tra quattro pareti a specchio</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>type: SH</extracomment>
        <translation>SINTASSI</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; [I&lt;options&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; [I&lt;opzioni&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angolo&gt;] [B&lt;--view&gt; I&lt;vista&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angolo&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>DESCRIZIONE</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; apre una finestra con un campo di 39 per 40 celle.  Un camminatore attraversa il campo una cella alla volta secondo un breve schema di passi che si ripete.  Quando un passo lo porterebbe fuori dal campo, viene riflesso dalla parete, così che il camminatore rimbalza tra le quattro pareti come un raggio di luce tra specchi.</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Il pulsante B&lt;avanza&gt; fa un passo; il pulsante B&lt;avvia&gt;/B&lt;ferma&gt; avvia il percorso o lo ferma.  I pannelli delle opzioni scelgono che cosa si vede (solo la cella del camminatore, o ogni cella che ha visitato), la velocità (un passo ogni 1000, 50 o 5 millisecondi) e l’angolo (una riga ogni 1, 2, 3 o 4 colonne).  Un clic destro sulla griglia, il tasto Menu o Maiusc+F10 apre il menu della griglia: copiare l’immagine della griglia, salvarla come file PNG, ricominciare il percorso o mostrare la versione.  Chiudere la finestra termina il programma; tra un’esecuzione e l’altra non si conserva nulla.</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>«Stampa l’immagine» (Ctrl+P) nel menu stampa la griglia al centro della pagina, con sotto l’angolo, la vista, i passi e le celle visitate.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Con B&lt;--render&gt; o B&lt;--figures&gt; il programma non apre finestre e non ha bisogno di uno schermo: scrive l’immagine della griglia, o i dati della camminata, dopo i passi indicati dall’inizio, ed esce.</translation>
    </message>
    <message>
        <source>KEYS</source>
        <extracomment>type: SH</extracomment>
        <translation>TASTI</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;Tab&gt;, B&lt;Shift+Tab&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Tab&gt;, B&lt;Maiusc+Tab&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Move through the two buttons, the three option groups and the grid; each group is one stop, at its chosen option, and the grid tells a screen reader the walk&apos;s figures.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Passano tra i due pulsanti, i tre gruppi di opzioni e la griglia; ogni gruppo è una sola fermata, sull’opzione scelta, e la griglia dice a un lettore di schermo le cifre del percorso.</translation>
    </message>
    <message>
        <source>B&lt;Up&gt;, B&lt;Down&gt;, B&lt;Left&gt;, B&lt;Right&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Su&gt;, B&lt;Giù&gt;, B&lt;Sinistra&gt;, B&lt;Destra&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the option above or below in the group, as a click does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Scelgono l’opzione sopra o sotto nel gruppo, come un clic.</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Spazio&gt;, B&lt;Invio&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Scelgono l’opzione che ha il focus o premono il pulsante che ha il focus.</translation>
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
        <translation>Fa un passo, ovunque sia il focus.</translation>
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
        <translation>Avvia o ferma il percorso, ovunque sia il focus.</translation>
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
        <translation>Esce, come chiudere la finestra.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>OPZIONI</translation>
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
        <translation>Mostrare un riepilogo delle opzioni e uscire.</translation>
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
        <translation>Mostrare la versione e la licenza, e uscire.</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; file&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Scrivere la griglia come la mostra la finestra in I&lt;file&gt;: secondo la fine del nome, un’immagine PNG, uguale a quella che salva il menu, o un’immagine SVG o PDF con un rettangolo per cella; B&lt;-&gt; scrive un PNG sullo standard output.  Un file esistente viene sostituito solo quando quello nuovo è completo.</translation>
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
        <translation>Stampare la cella e la direzione del camminatore, le celle visitate, le celle che l’angolo può raggiungere, il passo in cui il percorso torna per la prima volta in uno stato in cui era già stato, e il suo periodo.</translation>
    </message>
    <message>
        <source>B&lt;--angle&gt;I&lt; angle&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--angle&gt;I&lt; angolo&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;45&gt; (the default), B&lt;30&gt;, B&lt;19.47&gt; or B&lt;14.48&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;45&gt; (il predefinito), B&lt;30&gt;, B&lt;19.47&gt; o B&lt;14.48&gt;.</translation>
    </message>
    <message>
        <source>B&lt;--view&gt;I&lt; view&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--view&gt;I&lt; vista&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;one-cell&gt; (the default) or B&lt;history&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;one-cell&gt; (la predefinita) o B&lt;history&gt;.</translation>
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
        <translation>I passi fatti dall’inizio, da 0 a 2147483647; 1 se non indicato.  Qualsiasi numero di passi non richiede più tempo del periodo del percorso.</translation>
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
        <translation>La dimensione dell’immagine rispetto a quella della finestra, da 0.5 a 10; 1 se non indicata.</translation>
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
        <translation>Stampare i dati in JSON.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Le opzioni standard di Qt funzionano come in ogni programma Qt, tra cui:</translation>
    </message>
    <message>
        <source>B&lt;-platform&gt;I&lt; name&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-platform&gt;I&lt; nome&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, such as B&lt;xcb&gt; (X11), B&lt;wayland&gt; or B&lt;offscreen&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Il sistema di finestre da usare, come B&lt;xcb&gt; (X11), B&lt;wayland&gt; o B&lt;offscreen&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; schermo&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Il server X a cui collegarsi, al posto di B&lt;$DISPLAY&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-style&gt;I&lt; style&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-style&gt;I&lt; stile&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The widget style.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Lo stile dei controlli.</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Qt ignora senza avvisare le opzioni con un trattino che non conosce. Il programma rifiuta con un messaggio ogni argomento e ogni opzione con due trattini che non sia sua, una volta avviato Qt.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>STATO DI USCITA</translation>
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
        <translation>La finestra è stata chiusa, oppure sono stati mostrati l’aiuto o la versione.</translation>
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
        <translation>Non è stato possibile avviare alcun sistema di finestre (nessuno schermo, o una piattaforma sconosciuta o inutilizzabile), la finestra non si può disegnare alla scala impostata dall’ambiente, oppure non è stato possibile scrivere l’aiuto o la versione.  Una riga sullo standard error dice quale.</translation>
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
        <translation>La riga di comando era sbagliata: un’opzione sconosciuta o un argomento.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Con B&lt;--render&gt; o B&lt;--figures&gt;, 1 significa che non è stato possibile scrivere l’immagine o i dati, e 2 un valore, un’opzione o un’opzione del sistema di finestre che non accettano; una riga sullo standard error lo indica.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>type: SH</extracomment>
        <translation>AMBIENTE</translation>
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
        <translation>Il server X su cui si mostra la finestra.</translation>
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
        <translation>Il compositor Wayland, quando si usa la piattaforma Wayland di Qt.</translation>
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
        <translation>Il sistema di finestre da usare, come con B&lt;-platform&gt;.</translation>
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
        <translation>Le impostazioni di scala di Qt; una scala a cui la finestra non si può disegnare termina il programma con 1.</translation>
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
        <translation>La lingua della finestra e dei messaggi del programma, la prima di queste variabili che è impostata: inglese o una tra @ZORVELAT_LANGUAGE_LIST@.  Con la localizzazione C il programma resta in inglese.</translation>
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
        <translation>Come si scrivono i numeri, la prima di queste variabili che è impostata: il separatore decimale degli angoli e il raggruppamento delle cifre.</translation>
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
        <translation>Un elenco di lingue separate da due punti, preferite a quella della localizzazione, come B&lt;fr:de&gt;.</translation>
    </message>
</context>
</TS>
