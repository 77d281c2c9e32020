<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>Pruebe «zorvelat --help» para más información.</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>Observar a un caminante rebotar como un rayo de luz entre cuatro paredes de espejo.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Mostrar la versión y la licencia, y salir.</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>Escribir la cuadrícula en ARCHIVO, una imagen .png, .svg o .pdf, o un PNG en la salida estándar con -, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>Mostrar las cifras del recorrido, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>El ángulo, 45, 30, 19.47 o 14.48; 45 si no se indica.</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ÁNGULO</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>La vista, one-cell o history; one-cell si no se indica.</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VISTA</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>Los pasos dados desde el inicio, de 0 a 2147483647; 1 si no se indica.</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>Píxeles de la imagen por píxel de la ventana, de 0.5 a 10; 1 si no se indica.</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>Mostrar las cifras en JSON.</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>un nombre de archivo terminado en %1, o - para la salida estándar</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>uno de %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 admite %2, no «%3».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 no puede usarse con %2.</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 necesita un valor: %2.</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 solo puede usarse con --render o --figures.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>Uso: zorvelat [opciones]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>También funcionan las opciones estándar de Qt, entre ellas -platform NOMBRE, -display PANTALLA
y -style ESTILO; consulte zorvelat(1).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Publicado bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>la proporción de píxeles del dispositivo debe ser un número positivo</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>la superficie sería demasiado grande con esa proporción de píxeles del dispositivo</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar la imagen</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Guardar la imagen…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>&amp;Imprimir la imagen…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>&amp;Reiniciar el recorrido</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>&amp;Acerca de Zorvelat</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>Acerca de Zorvelat</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat muestra a un caminante que cruza una cuadrícula de celdas como un rayo de luz, reflejado en las cuatro paredes, y cada celda que ha visitado.&lt;/p&gt;&lt;p&gt;Publicado bajo la licencia MIT.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>%1 celda visitada de %2</numerusform>
            <numerusform>%1 celdas visitadas de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Aún no hay pasos</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Celda del caminante: columna %1, fila %2, donde empieza</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>%1 paso dado</numerusform>
            <numerusform>%1 pasos dados</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Celda del caminante: columna %1, fila %2</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>zorvelat-%1-step-%2</source>
        <comment>a picture&apos;s file name: the angle as shown, the steps taken</comment>
        <translation>zorvelat-%1-paso-%2</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>No se pudo escribir la imagen completa. Puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>No se pudo guardar la imagen en %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>No se pudo codificar la imagen como PNG.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>No se pudo imprimir la imagen.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>Rumbo abajo a la derecha</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>Rumbo abajo a la izquierda</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>Rumbo arriba a la derecha</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>Rumbo arriba a la izquierda</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>Ha rebotado en las paredes superior e izquierda</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>Ha rebotado en las paredes superior y derecha</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>Ha rebotado en las paredes inferior e izquierda</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>Ha rebotado en las paredes inferior y derecha</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>Ha rebotado en la pared izquierda</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>Ha rebotado en la pared superior</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>Ha rebotado en la pared derecha</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>Ha rebotado en la pared inferior</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>Columna %1, fila %2: el caminante</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>Columna %1, fila %2: visitada</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>Columna %1, fila %2: no visitada</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>El camino se repite cada %1 paso; todas las celdas alcanzables están visitadas</numerusform>
            <numerusform>El camino se repite cada %1 pasos; todas las celdas alcanzables están visitadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>no se puede abrir una pantalla (%1); necesita un escritorio gráfico</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>el paquete qt6-wayland, que Wayland necesita, no está instalado</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>no hay ninguna pantalla disponible</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>la escala de la pantalla</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>no se puede dibujar la ventana a esta escala (%1): %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>avanzar</translation>
    </message>
    <message>
        <source>start</source>
        <translation>iniciar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>una celda</translation>
    </message>
    <message>
        <source>history</source>
        <translation>historial</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>muy rápida</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>detener</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>Recorrido en marcha</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Recorrido detenido</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>Recorrido reiniciado</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>Ángulo %1: el caminante lo sigue desde el siguiente paso</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>Historial: desde el siguiente paso se muestra cada celda visitada</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>Una celda: desde el siguiente paso solo se muestra la celda del caminante</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>Celdas que alcanza este ángulo: %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>Primera repetición del camino: paso %1</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>Período del camino: %1 pasos</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>Simulador de reflexión</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>Un rayo que rebota entre espejos</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>Zorvelat muestra la ley de la reflexión en acción. Un caminante cruza un campo de 39 por 40 celdas, una celda cada vez, y cada vez que su siguiente paso lo sacaría del campo, se refleja en la pared, como un rayo de luz entre espejos o una bola en una mesa de billar: sale de cada pared con el mismo ángulo con el que llegó.</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>Elija la inclinación del camino y observe cómo la inclinación y el tamaño del campo deciden adónde va el caminante. Algunos caminos se cierran sobre sí mismos tras unos pocos rebotes, otros vagan hasta haber cruzado casi todo el campo, y el historial del caminante muestra qué celdas no alcanza nunca un camino: el más inclinado solo pisa la mitad de ellas.</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>Cuatro ángulos: una fila por cada 1, 2, 3 o 4 columnas</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>Tres velocidades, o un paso cada vez</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>Solo la celda del caminante, o cada celda que ha visitado</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>Una imagen de la cuadrícula para copiar o guardar</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>reflexión</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>espejo</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>rayo de luz</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>billar</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>ángulo</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>física</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>cuadrícula</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>El historial del caminante tras unos cientos de pasos con el ángulo «30»</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>La primera versión: el caminante en una cuadrícula de 39 por 40 celdas con cuatro ángulos, tres velocidades y dos vistas, una imagen de la cuadrícula para copiar o guardar, y el programa en once idiomas.</translation>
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
        <translation>Órdenes de usuario</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>type: SH</extracomment>
        <translation>NOMBRE</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>zorvelat - watch a walker bounce like a light ray between four mirror walls</source>
        <extracomment>type: Plain text</extracomment>
        <translation>zorvelat - observe a un caminante rebotar como un rayo de luz entre cuatro paredes de espejo</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>type: SH</extracomment>
        <translation>SINOPSIS</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; [I&lt;options&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; [I&lt;opciones&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;archivo&gt; [B&lt;--angle&gt; I&lt;ángulo&gt;] [B&lt;--view&gt; I&lt;vista&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;ángulo&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>DESCRIPCIÓN</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; abre una ventana con un campo de 39 por 40 celdas.  Un caminante cruza el campo celda a celda según un breve patrón de pasos que se repite.  Cuando un paso lo sacaría del campo, se refleja en la pared, de modo que el caminante rebota entre las cuatro paredes como un rayo de luz entre espejos.</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>El botón B&lt;avanzar&gt; da un paso; el botón B&lt;iniciar&gt;/B&lt;detener&gt; pone en marcha el recorrido o lo detiene.  Los paneles de opciones eligen qué se muestra (solo la celda del caminante, o cada celda que ha visitado), la velocidad (un paso cada 1000, 50 o 5 milisegundos) y el ángulo (una fila por cada 1, 2, 3 o 4 columnas).  Un clic derecho en la cuadrícula, la tecla Menú o Mayús+F10 abre el menú de la cuadrícula: copiar la imagen de la cuadrícula, guardarla como archivo PNG, reiniciar el recorrido o mostrar la versión.  Cerrar la ventana termina el programa; no se guarda nada entre una ejecución y otra.</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>«Imprimir la imagen» (Ctrl+P) del menú imprime la cuadrícula en el centro de la página, con el ángulo, la vista, los pasos y las celdas visitadas debajo.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Con B&lt;--render&gt; o B&lt;--figures&gt; el programa no abre ninguna ventana ni necesita pantalla: escribe la imagen de la cuadrícula, o las cifras del recorrido, tras los pasos indicados desde el inicio, y termina.</translation>
    </message>
    <message>
        <source>KEYS</source>
        <extracomment>type: SH</extracomment>
        <translation>TECLAS</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;Tab&gt;, B&lt;Shift+Tab&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Tab&gt;, B&lt;Mayús+Tab&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Move through the two buttons, the three option groups and the grid; each group is one stop, at its chosen option, and the grid tells a screen reader the walk&apos;s figures.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Recorren los dos botones, los tres grupos de opciones y la cuadrícula; cada grupo es una sola parada, en su opción elegida, y la cuadrícula da a un lector de pantalla las cifras del recorrido.</translation>
    </message>
    <message>
        <source>B&lt;Up&gt;, B&lt;Down&gt;, B&lt;Left&gt;, B&lt;Right&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Arriba&gt;, B&lt;Abajo&gt;, B&lt;Izquierda&gt;, B&lt;Derecha&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the option above or below in the group, as a click does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Eligen la opción de arriba o de abajo en el grupo, como hace un clic.</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Espacio&gt;, B&lt;Intro&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Eligen la opción que tiene el foco o pulsan el botón que tiene el foco.</translation>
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
        <translation>Da un paso, esté donde esté el foco.</translation>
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
        <translation>Inicia o detiene el recorrido, esté donde esté el foco.</translation>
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
        <translation>Sale, como al cerrar la ventana.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>OPCIONES</translation>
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
        <translation>Mostrar un resumen de las opciones y salir.</translation>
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
        <translation>Mostrar la versión y la licencia, y salir.</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; archivo&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Escribir la cuadrícula tal como la muestra la ventana en I&lt;archivo&gt;: según la terminación del nombre, una imagen PNG, igual a la que guarda el menú, o una imagen SVG o PDF con un rectángulo por celda; B&lt;-&gt; escribe un PNG en la salida estándar.  Un archivo existente solo se reemplaza cuando el nuevo está completo.</translation>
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
        <translation>Mostrar la celda y la dirección del caminante, las celdas visitadas, las celdas que puede alcanzar el ángulo, el paso en el que el camino vuelve por primera vez a un estado en el que ya estuvo, y su período.</translation>
    </message>
    <message>
        <source>B&lt;--angle&gt;I&lt; angle&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--angle&gt;I&lt; ángulo&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;45&gt; (the default), B&lt;30&gt;, B&lt;19.47&gt; or B&lt;14.48&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;45&gt; (el predeterminado), B&lt;30&gt;, B&lt;19.47&gt; o B&lt;14.48&gt;.</translation>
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
        <translation>B&lt;one-cell&gt; (la predeterminada) o B&lt;history&gt;.</translation>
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
        <translation>Los pasos dados desde el inicio, de 0 a 2147483647; 1 de forma predeterminada.  Cualquier número de pasos no tarda más que el período del camino.</translation>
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
        <translation>El tamaño de la imagen respecto al de la ventana, de 0.5 a 10; 1 de forma predeterminada.</translation>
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
        <translation>Mostrar las cifras en JSON.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Las opciones estándar de Qt funcionan como en cualquier programa Qt, entre ellas:</translation>
    </message>
    <message>
        <source>B&lt;-platform&gt;I&lt; name&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-platform&gt;I&lt; nombre&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, such as B&lt;xcb&gt; (X11), B&lt;wayland&gt; or B&lt;offscreen&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>El sistema de ventanas que usar, como B&lt;xcb&gt; (X11), B&lt;wayland&gt; o B&lt;offscreen&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; pantalla&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>El servidor X al que conectarse, en lugar de B&lt;$DISPLAY&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-style&gt;I&lt; style&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-style&gt;I&lt; estilo&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The widget style.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>El estilo de los controles.</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Qt pasa por alto sin avisar las opciones de un guion que no conoce. El programa rechaza con un mensaje cualquier argumento y cualquier opción de dos guiones que no sea suya, una vez iniciado Qt.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>ESTADO DE SALIDA</translation>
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
        <translation>Se cerró la ventana, o se mostró la ayuda o la versión.</translation>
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
        <translation>No se pudo iniciar ningún sistema de ventanas (no hay pantalla, o la plataforma es desconocida o inutilizable), no se puede dibujar la ventana a la escala que fija el entorno, o no se pudo escribir la ayuda o la versión.  Una línea en la salida de error dice cuál.</translation>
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
        <translation>La línea de órdenes era incorrecta: una opción desconocida o un argumento.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Con B&lt;--render&gt; o B&lt;--figures&gt;, 1 significa que no se pudo escribir la imagen o las cifras, y 2 un valor, una opción o una opción del sistema de ventanas que no admiten; una línea en la salida de errores estándar lo indica.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>type: SH</extracomment>
        <translation>ENTORNO</translation>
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
        <translation>El servidor X en el que se muestra la ventana.</translation>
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
        <translation>El compositor de Wayland, cuando se usa la plataforma Wayland de Qt.</translation>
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
        <translation>El sistema de ventanas que usar, como con B&lt;-platform&gt;.</translation>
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
        <translation>Los ajustes de escala de Qt; una escala a la que no se puede dibujar la ventana termina el programa con 1.</translation>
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
        <translation>El idioma de la ventana y de los mensajes del programa, la primera de ellas que esté definida: inglés o uno de @ZORVELAT_LANGUAGE_LIST@.  Con la configuración regional C, el programa sigue en inglés.</translation>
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
        <translation>Cómo se escriben los números, la primera de ellas que esté definida: el separador decimal de los ángulos y la agrupación de las cifras.</translation>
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
        <translation>Una lista de idiomas separados por dos puntos, preferidos antes que el de la configuración regional, como B&lt;fr:de&gt;.</translation>
    </message>
</context>
</TS>
