<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>Więcej informacji: „zorvelat --help”.</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>Obserwuj wędrowca, który odbija się jak promień światła między czterema lustrzanymi ścianami.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Pokaż wersję i licencję, i zakończ.</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>Zapisz siatkę do PLIKU: obrazu .png, .svg lub .pdf, albo dla - obrazu PNG na standardowe wyjście, bez otwierania okna.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>Wypisz liczby wędrówki, bez otwierania okna.</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>Kąt: 45, 30, 19.47 lub 14.48; domyślnie 45.</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>KĄT</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>Widok: one-cell lub history; domyślnie one-cell.</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>WIDOK</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>Liczba kroków od startu, od 0 do 2147483647; domyślnie 1.</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>Piksele obrazu na piksel okna, od 0.5 do 10; domyślnie 1.</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>Wypisz liczby jako JSON.</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>nazwę pliku zakończoną na %1 lub - dla standardowego wyjścia</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>jedną z wartości %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>liczbę całkowitą od %1 do %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>liczbę od %1 do %2</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 przyjmuje %2, a nie „%3”.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 nie łączy się z %2.</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 wymaga wartości: %2.</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 łączy się tylko z --render lub --figures.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>Użycie: zorvelat [opcje]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>Działają też standardowe opcje Qt, między innymi -platform NAZWA, -display EKRAN
i -style STYL; zobacz zorvelat(1).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Udostępniono na licencji MIT.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>współczynnik pikseli urządzenia musi być liczbą dodatnią</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>przy tym współczynniku pikseli urządzenia powierzchnia byłaby zbyt duża</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Kopiuj obraz</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Zapisz obraz…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>&amp;Drukuj obraz…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>Zacznij &amp;wędrówkę od nowa</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>&amp;O programie Zorvelat</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>O programie Zorvelat</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat pokazuje wędrowca, który przemierza siatkę komórek jak promień światła, odbijany od czterech ścian, i każdą komórkę, którą odwiedził.&lt;/p&gt;&lt;p&gt;Udostępniono na licencji MIT.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>Odwiedzono %1 komórkę z %2</numerusform>
            <numerusform>Odwiedzono %1 komórki z %2</numerusform>
            <numerusform>Odwiedzono %1 komórek z %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Nie wykonano jeszcze kroku</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Komórka wędrowca: kolumna %1, wiersz %2, tam, gdzie zaczyna</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>Wykonano %1 krok</numerusform>
            <numerusform>Wykonano %1 kroki</numerusform>
            <numerusform>Wykonano %1 kroków</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Komórka wędrowca: kolumna %1, wiersz %2</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>zorvelat-%1-step-%2</source>
        <comment>a picture&apos;s file name: the angle as shown, the steps taken</comment>
        <translation>zorvelat-%1-krok-%2</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>Nie można zapisać całego obrazu. Dysk może być pełny.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Nie można zapisać obrazu w %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Nie można zakodować obrazu jako PNG.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy zastąpić ten plik?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Nie można wydrukować obrazu.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>Kierunek: w dół i w prawo</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>Kierunek: w dół i w lewo</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>Kierunek: w górę i w prawo</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>Kierunek: w górę i w lewo</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>Odbił się od górnej i lewej ściany</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>Odbił się od górnej i prawej ściany</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>Odbił się od dolnej i lewej ściany</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>Odbił się od dolnej i prawej ściany</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>Odbił się od lewej ściany</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>Odbił się od górnej ściany</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>Odbił się od prawej ściany</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>Odbił się od dolnej ściany</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>Kolumna %1, wiersz %2: wędrowiec</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>Kolumna %1, wiersz %2: odwiedzona</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>Kolumna %1, wiersz %2: nieodwiedzona</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>Droga powtarza się co %1 krok; wszystkie osiągalne komórki są odwiedzone</numerusform>
            <numerusform>Droga powtarza się co %1 kroki; wszystkie osiągalne komórki są odwiedzone</numerusform>
            <numerusform>Droga powtarza się co %1 kroków; wszystkie osiągalne komórki są odwiedzone</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>nie można otworzyć ekranu (%1); program wymaga środowiska graficznego</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>pakiet qt6-wayland, potrzebny do Waylanda, nie jest zainstalowany</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>żaden ekran nie jest dostępny</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>skala ekranu</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>nie można narysować okna w tej skali (%1): %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>zrób krok</translation>
    </message>
    <message>
        <source>start</source>
        <translation>uruchom</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>1 komórka</translation>
    </message>
    <message>
        <source>history</source>
        <translation>historia</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>wolno</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>szybko</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>najszybciej</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>zatrzymaj</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>running</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymana</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>Wędrówka trwa</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Wędrówka zatrzymana</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>Wędrówka rozpoczęta od nowa</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>Kąt %1: wędrowiec idzie pod nim od następnego kroku</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>Historia: od następnego kroku widać każdą odwiedzoną komórkę</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>Komórka: od następnego kroku widać tylko komórkę wędrowca</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>Komórki osiągalne pod tym kątem: %1 z %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>Kierunek: %1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>Pierwsze powtórzenie drogi: krok %1</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>Okres drogi w krokach: %1</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>Symulator odbić</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>Promień odbijany między lustrami</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>Zorvelat pokazuje prawo odbicia w działaniu. Wędrowiec przemierza pole 39 na 40 komórek, jedną komórkę naraz, a gdy jego następny krok wyprowadziłby go poza pole, odbija się od ściany jak promień światła między lustrami albo bila na stole bilardowym: opuszcza każdą ścianę pod tym samym kątem, pod jakim do niej dotarł.</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>Wybierz, jak stroma jest droga, i patrz, jak nachylenie i wielkość pola decydują o tym, dokąd idzie wędrowiec. Niektóre drogi zamykają się po kilku odbiciach, inne błądzą, aż przejdą przez większą część pola, a historia wędrowca pokazuje, których komórek droga nigdy nie osiąga: najbardziej stroma trafia tylko w połowę z nich.</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>Cztery kąty: jeden wiersz na 1, 2, 3 lub 4 kolumny</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>Trzy prędkości albo krok po kroku</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>Tylko komórka wędrowca albo każda komórka, którą odwiedził</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>Obraz siatki do skopiowania lub zapisania</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>odbicie</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>lustro</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>promień światła</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>bilard</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>kąt</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>fizyka</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>siatka</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>Historia wędrowca po kilkuset krokach pod kątem „30”</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>Pierwsze wydanie: wędrowiec na siatce 39 na 40 komórek z czterema kątami, trzema prędkościami i dwoma widokami, obraz siatki do skopiowania lub zapisania oraz program w jedenastu językach.</translation>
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
        <translation>Polecenia użytkownika</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>type: SH</extracomment>
        <translation>NAZWA</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>zorvelat - watch a walker bounce like a light ray between four mirror walls</source>
        <extracomment>type: Plain text</extracomment>
        <translation>zorvelat - obserwuj wędrowca, który odbija się jak promień światła między czterema lustrzanymi ścianami</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>type: SH</extracomment>
        <translation>SKŁADNIA</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; [I&lt;options&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; [I&lt;opcje&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;plik&gt; [B&lt;--angle&gt; I&lt;kąt&gt;] [B&lt;--view&gt; I&lt;widok&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;kąt&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>OPIS</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; otwiera okno z polem 39 na 40 komórek.  Wędrowiec przemierza pole komórka po komórce według krótkiego, powtarzającego się wzoru kroków.  Gdy krok wyprowadziłby go poza pole, odbija się od ściany, więc wędrowiec odbija się między czterema ścianami jak promień światła między lustrami.</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Przycisk B&lt;zrób krok&gt; wykonuje jeden krok; przycisk B&lt;uruchom&gt;/B&lt;zatrzymaj&gt; uruchamia wędrówkę albo ją zatrzymuje.  Panele opcji wybierają, co widać (tylko komórkę wędrowca albo każdą komórkę, którą odwiedził), prędkość (jeden krok co 1000, 50 lub 5 milisekund) i kąt (jeden wiersz na 1, 2, 3 lub 4 kolumny).  Kliknięcie prawym przyciskiem na siatce, klawisz Menu lub Shift+F10 otwiera menu siatki: skopiuj obraz siatki, zapisz go jako plik PNG, zacznij wędrówkę od nowa albo pokaż wersję.  Zamknięcie okna kończy program; między uruchomieniami nic nie jest zachowywane.</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>„Drukuj obraz” (Ctrl+P) w menu drukuje siatkę na środku strony, a pod nią kąt, widok, liczbę kroków i odwiedzone komórki.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Z B&lt;--render&gt; lub B&lt;--figures&gt; program nie otwiera okna i nie potrzebuje ekranu: zapisuje obraz siatki albo liczby wędrówki po podanej liczbie kroków od startu i kończy działanie.</translation>
    </message>
    <message>
        <source>KEYS</source>
        <extracomment>type: SH</extracomment>
        <translation>KLAWISZE</translation>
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
        <translation>Przechodzą między dwoma przyciskami, trzema grupami opcji i siatką; każda grupa to jeden przystanek, na wybranej opcji, a siatka podaje czytnikowi ekranu liczby wędrówki.</translation>
    </message>
    <message>
        <source>B&lt;Up&gt;, B&lt;Down&gt;, B&lt;Left&gt;, B&lt;Right&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Góra&gt;, B&lt;Dół&gt;, B&lt;Lewo&gt;, B&lt;Prawo&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the option above or below in the group, as a click does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Wybierają opcję powyżej lub poniżej w grupie, tak jak kliknięcie.</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Spacja&gt;, B&lt;Enter&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Wybierają opcję, która ma fokus, lub naciskają przycisk, który ma fokus.</translation>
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
        <translation>Wykonuje jeden krok, gdziekolwiek jest fokus.</translation>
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
        <translation>Uruchamia lub zatrzymuje wędrówkę, gdziekolwiek jest fokus.</translation>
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
        <translation>Kończy program, tak jak zamknięcie okna.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>OPCJE</translation>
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
        <translation>Pokaż podsumowanie opcji i zakończ.</translation>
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
        <translation>Pokaż wersję i licencję, i zakończ.</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; plik&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Zapisz siatkę tak, jak pokazuje ją okno, do pliku I&lt;plik&gt;: zależnie od końcówki nazwy jako obraz PNG, taki sam, jaki zapisuje menu, albo jako obraz SVG lub PDF z jednym prostokątem na komórkę; B&lt;-&gt; zapisuje obraz PNG na standardowe wyjście.  Istniejący plik zostaje zastąpiony dopiero wtedy, gdy nowy jest kompletny.</translation>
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
        <translation>Wypisz komórkę i kierunek wędrowca, odwiedzone komórki, komórki osiągalne pod danym kątem, krok, w którym droga po raz pierwszy wraca do stanu, w którym już była, oraz jej okres.</translation>
    </message>
    <message>
        <source>B&lt;--angle&gt;I&lt; angle&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--angle&gt;I&lt; kąt&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;45&gt; (the default), B&lt;30&gt;, B&lt;19.47&gt; or B&lt;14.48&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;45&gt; (domyślnie), B&lt;30&gt;, B&lt;19.47&gt; lub B&lt;14.48&gt;.</translation>
    </message>
    <message>
        <source>B&lt;--view&gt;I&lt; view&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--view&gt;I&lt; widok&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;one-cell&gt; (the default) or B&lt;history&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;one-cell&gt; (domyślnie) lub B&lt;history&gt;.</translation>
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
        <translation>Liczba kroków od startu, od 0 do 2147483647; domyślnie 1.  Dowolna liczba kroków zajmuje nie dłużej niż okres drogi.</translation>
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
        <translation>Rozmiar obrazu względem rozmiaru okna, od 0.5 do 10; domyślnie 1.</translation>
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
        <translation>Wypisz liczby jako JSON.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Standardowe opcje Qt działają jak w każdym programie Qt, między innymi:</translation>
    </message>
    <message>
        <source>B&lt;-platform&gt;I&lt; name&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-platform&gt;I&lt; nazwa&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, such as B&lt;xcb&gt; (X11), B&lt;wayland&gt; or B&lt;offscreen&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>System okien, którego użyć, na przykład B&lt;xcb&gt; (X11), B&lt;wayland&gt; lub B&lt;offscreen&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; ekran&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Serwer X, z którym się połączyć, zamiast B&lt;$DISPLAY&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-style&gt;I&lt; style&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-style&gt;I&lt; styl&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The widget style.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Styl kontrolek.</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Nieznane sobie opcje z jednym myślnikiem Qt pomija bez słowa. Program odrzuca z komunikatem każdy argument i każdą opcję z dwoma myślnikami poza własnymi, gdy tylko Qt się uruchomi.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>KOD WYJŚCIA</translation>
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
        <translation>Okno zostało zamknięte albo pokazano pomoc lub wersję.</translation>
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
        <translation>Nie udało się uruchomić żadnego systemu okien (brak ekranu albo nieznana lub nieużyteczna platforma), okna nie da się narysować w skali ustawionej przez środowisko albo nie udało się zapisać pomocy lub wersji.  Jeden wiersz na standardowym wyjściu błędów mówi, co się stało.</translation>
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
        <translation>Wiersz poleceń był błędny: nieznana opcja albo argument.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Z B&lt;--render&gt; lub B&lt;--figures&gt; 1 oznacza, że nie udało się zapisać obrazu ani liczb, a 2 wartość, opcję lub opcję systemu okien, której nie przyjmują; jeden wiersz na standardowym wyjściu błędów ją wskazuje.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>type: SH</extracomment>
        <translation>ŚRODOWISKO</translation>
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
        <translation>Serwer X, na którym pokazuje się okno.</translation>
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
        <translation>Kompozytor Wayland, gdy używana jest platforma Wayland Qt.</translation>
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
        <translation>System okien, którego użyć, jak przy B&lt;-platform&gt;.</translation>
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
        <translation>Ustawienia skali Qt; skala, w której okna nie da się narysować, kończy program z kodem 1.</translation>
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
        <translation>Język okna i komunikatów programu, pierwsza z tych zmiennych, która jest ustawiona: angielski albo jeden z @ZORVELAT_LANGUAGE_LIST@.  W lokalizacji C program pozostaje angielski.</translation>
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
        <translation>Sposób zapisu liczb, pierwsza z tych zmiennych, która jest ustawiona: separator dziesiętny kątów i grupowanie cyfr.</translation>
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
        <translation>Lista języków rozdzielonych dwukropkami, wybieranych przed językiem lokalizacji, na przykład B&lt;fr:de&gt;.</translation>
    </message>
</context>
</TS>
