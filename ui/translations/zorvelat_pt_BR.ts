<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>Tente “zorvelat --help” para mais informações.</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>Observe um caminhante quicar como um raio de luz entre quatro paredes de espelho.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Mostrar a versão e a licença, e sair.</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>Gravar a grade em ARQUIVO, uma imagem .png, .svg ou .pdf, ou um PNG na saída padrão com -, sem abrir janela.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>Mostrar os números da caminhada, sem abrir janela.</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>O ângulo, 45, 30, 19.47 ou 14.48; 45 se não for dado.</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ÂNGULO</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>A visão, one-cell ou history; one-cell se não for dada.</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VISÃO</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>Os passos dados desde o início, de 0 a 2147483647; 1 se não for dado.</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>Pixels da imagem por pixel da janela, de 0.5 a 10; 1 se não for dado.</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>Mostrar os números em JSON.</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>um nome de arquivo terminado em %1, ou - para a saída padrão</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>um de %1</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>um número de %1 a %2</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 aceita %2, não “%3”.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 não pode ser usado com %2.</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 precisa de um valor: %2.</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 só pode ser usado com --render ou --figures.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>Uso: zorvelat [opções]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>As opções padrão do Qt também funcionam, entre elas -platform NOME, -display TELA
e -style ESTILO; veja zorvelat(1).</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Distribuído sob a licença MIT.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>a proporção de pixels do dispositivo deve ser um número positivo</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>a superfície ficaria grande demais com essa proporção de pixels do dispositivo</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Salvar imagem…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>&amp;Imprimir imagem…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>&amp;Recomeçar a caminhada</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>&amp;Sobre o Zorvelat</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>Sobre o Zorvelat</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;O Zorvelat mostra um caminhante que atravessa uma grade de células como um raio de luz, refletido nas quatro paredes, e cada célula que ele visitou.&lt;/p&gt;&lt;p&gt;Distribuído sob a licença MIT.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>%1 célula visitada de %2</numerusform>
            <numerusform>%1 células visitadas de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Nenhum passo ainda</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Célula do caminhante: coluna %1, linha %2, onde ele começa</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>%1 passo dado</numerusform>
            <numerusform>%1 passos dados</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Célula do caminhante: coluna %1, linha %2</translation>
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
        <translation>Não foi possível gravar a imagem inteira. O disco pode estar cheio.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Não foi possível salvar a imagem em %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Não foi possível codificar a imagem como PNG.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Não foi possível imprimir a imagem.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>Indo para baixo e para a direita</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>Indo para baixo e para a esquerda</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>Indo para cima e para a direita</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>Indo para cima e para a esquerda</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>Ricocheteou nas paredes de cima e da esquerda</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>Ricocheteou nas paredes de cima e da direita</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>Ricocheteou nas paredes de baixo e da esquerda</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>Ricocheteou nas paredes de baixo e da direita</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>Ricocheteou na parede da esquerda</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>Ricocheteou na parede de cima</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>Ricocheteou na parede da direita</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>Ricocheteou na parede de baixo</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>Coluna %1, linha %2: o caminhante</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>Coluna %1, linha %2: visitada</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>Coluna %1, linha %2: não visitada</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>O caminho se repete a cada %1 passo; todas as células alcançáveis foram visitadas</numerusform>
            <numerusform>O caminho se repete a cada %1 passos; todas as células alcançáveis foram visitadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>não é possível abrir uma tela (%1); é preciso um ambiente gráfico</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>o pacote qt6-wayland, necessário para o Wayland, não está instalado</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>nenhuma tela disponível</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>a escala da tela</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>não é possível desenhar a janela nesta escala (%1): %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>avançar</translation>
    </message>
    <message>
        <source>start</source>
        <translation>iniciar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>uma célula</translation>
    </message>
    <message>
        <source>history</source>
        <translation>histórico</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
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
        <translation>rapidíssima</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>parar</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>running</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parada</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>Caminhada em andamento</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Caminhada parada</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>Caminhada recomeçada</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>Ângulo %1: o caminhante o segue a partir do próximo passo</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>Histórico: a partir do próximo passo, toda célula visitada é mostrada</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>Uma célula: a partir do próximo passo, só a célula do caminhante é mostrada</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>Células que este ângulo alcança: %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>Direção: %1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>Primeira repetição do caminho: passo %1</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>Período do caminho: %1 passos</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>Simulador de reflexão</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>Um raio que quica entre espelhos</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>O Zorvelat mostra a lei da reflexão em ação. Um caminhante atravessa um campo de 39 por 40 células, uma célula por vez, e sempre que o próximo passo fosse levá-lo para fora do campo, ele é refletido na parede, como um raio de luz entre espelhos ou uma bola numa mesa de bilhar: ele deixa cada parede no mesmo ângulo em que chegou.</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>Escolha a inclinação do caminho e veja como a inclinação e o tamanho do campo decidem para onde o caminhante vai. Alguns caminhos se fecham em si mesmos depois de poucos quiques, outros vagueiam até atravessar quase todo o campo, e o histórico do caminhante mostra quais células um caminho nunca alcança: o mais inclinado passa por apenas metade delas.</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>Quatro ângulos: uma linha a cada 1, 2, 3 ou 4 colunas</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>Três velocidades, ou um passo de cada vez</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>Só a célula do caminhante, ou cada célula que ele visitou</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>Uma imagem da grade para copiar ou salvar</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>reflexão</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>espelho</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>raio de luz</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>bilhar</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>ângulo</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>física</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>grade</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>O histórico do caminhante após algumas centenas de passos no ângulo “30”</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>A primeira versão: o caminhante numa grade de 39 por 40 células com quatro ângulos, três velocidades e duas exibições, uma imagem da grade para copiar ou salvar, e o programa em onze idiomas.</translation>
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
        <translation>Comandos de usuário</translation>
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
        <translation>zorvelat - observe um caminhante quicar como um raio de luz entre quatro paredes de espelho</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>type: SH</extracomment>
        <translation>SINOPSE</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; [I&lt;options&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; [I&lt;opções&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;arquivo&gt; [B&lt;--angle&gt; I&lt;ângulo&gt;] [B&lt;--view&gt; I&lt;visão&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;ângulo&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>DESCRIÇÃO</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; abre uma janela com um campo de 39 por 40 células.  Um caminhante atravessa o campo uma célula por vez seguindo um curto padrão de passos que se repete.  Quando um passo fosse levá-lo para fora do campo, ele é refletido na parede, de modo que o caminhante quica entre as quatro paredes como um raio de luz entre espelhos.</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>O botão B&lt;avançar&gt; dá um passo; o botão B&lt;iniciar&gt;/B&lt;parar&gt; põe a caminhada em andamento ou a interrompe.  Os painéis de opções escolhem o que é exibido (só a célula do caminhante, ou cada célula que ele visitou), a velocidade (um passo a cada 1000, 50 ou 5 milissegundos) e o ângulo (uma linha a cada 1, 2, 3 ou 4 colunas).  Um clique com o botão direito na grade, a tecla Menu ou Shift+F10 abre o menu da grade: copiar a imagem da grade, salvá-la como arquivo PNG, recomeçar a caminhada ou mostrar a versão.  Fechar a janela encerra o programa; nada é guardado entre uma execução e outra.</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>“Imprimir imagem” (Ctrl+P) no menu imprime a grade no centro da página, com o ângulo, a visão, os passos e as células visitadas embaixo.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Com B&lt;--render&gt; ou B&lt;--figures&gt; o programa não abre janela nem precisa de tela: grava a imagem da grade, ou os números da caminhada, após os passos dados desde o início, e termina.</translation>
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
        <translation>B&lt;Tab&gt;, B&lt;Shift+Tab&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Move through the two buttons, the three option groups and the grid; each group is one stop, at its chosen option, and the grid tells a screen reader the walk&apos;s figures.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Percorrem os dois botões, os três grupos de opções e a grade; cada grupo é uma só parada, na opção escolhida, e a grade informa a um leitor de tela os números da caminhada.</translation>
    </message>
    <message>
        <source>B&lt;Up&gt;, B&lt;Down&gt;, B&lt;Left&gt;, B&lt;Right&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Cima&gt;, B&lt;Baixo&gt;, B&lt;Esquerda&gt;, B&lt;Direita&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the option above or below in the group, as a click does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Escolhem a opção acima ou abaixo no grupo, como um clique.</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Espaço&gt;, B&lt;Enter&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Escolhem a opção com o foco ou pressionam o botão com o foco.</translation>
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
        <translation>Dá um passo, onde quer que esteja o foco.</translation>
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
        <translation>Inicia ou para a caminhada, onde quer que esteja o foco.</translation>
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
        <translation>Sai, como fechar a janela.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>OPÇÕES</translation>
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
        <translation>Mostrar um resumo das opções e sair.</translation>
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
        <translation>Mostrar a versão e a licença, e sair.</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; arquivo&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Gravar a grade como a janela a mostra em I&lt;arquivo&gt;: conforme a terminação do nome, uma imagem PNG, igual à que o menu salva, ou uma imagem SVG ou PDF com um retângulo por célula; B&lt;-&gt; grava um PNG na saída padrão.  Um arquivo existente só é substituído quando o novo está completo.</translation>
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
        <translation>Mostrar a célula e a direção do caminhante, as células visitadas, as células que o ângulo pode alcançar, o passo em que o caminho volta pela primeira vez a um estado em que já esteve, e o seu período.</translation>
    </message>
    <message>
        <source>B&lt;--angle&gt;I&lt; angle&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--angle&gt;I&lt; ângulo&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;45&gt; (the default), B&lt;30&gt;, B&lt;19.47&gt; or B&lt;14.48&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;45&gt; (o padrão), B&lt;30&gt;, B&lt;19.47&gt; ou B&lt;14.48&gt;.</translation>
    </message>
    <message>
        <source>B&lt;--view&gt;I&lt; view&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--view&gt;I&lt; visão&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;one-cell&gt; (the default) or B&lt;history&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;one-cell&gt; (a padrão) ou B&lt;history&gt;.</translation>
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
        <translation>Os passos dados desde o início, de 0 a 2147483647; 1 por padrão.  Qualquer número de passos não leva mais tempo que o período do caminho.</translation>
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
        <translation>O tamanho da imagem em relação ao da janela, de 0.5 a 10; 1 por padrão.</translation>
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
        <translation>Mostrar os números em JSON.</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>As opções padrão do Qt funcionam como em qualquer programa Qt, entre elas:</translation>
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
        <translation>O sistema de janelas a usar, como B&lt;xcb&gt; (X11), B&lt;wayland&gt; ou B&lt;offscreen&gt;.</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; tela&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>O servidor X ao qual se conectar, em vez de B&lt;$DISPLAY&gt;.</translation>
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
        <translation>O estilo dos controles.</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>O Qt ignora sem aviso as opções de um hífen que não conhece. O programa recusa com uma mensagem qualquer argumento e qualquer opção de dois hífens que não seja sua, assim que o Qt inicia.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>STATUS DE SAÍDA</translation>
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
        <translation>A janela foi fechada, ou a ajuda ou a versão foi mostrada.</translation>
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
        <translation>Nenhum sistema de janelas pôde ser iniciado (sem tela, ou uma plataforma desconhecida ou inutilizável), a janela não pode ser desenhada na escala definida pelo ambiente, ou a ajuda ou a versão não pôde ser escrita.  Uma linha na saída de erro diz qual.</translation>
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
        <translation>A linha de comando estava errada: uma opção desconhecida ou um argumento.</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Com B&lt;--render&gt; ou B&lt;--figures&gt;, 1 significa que a imagem ou os números não puderam ser gravados, e 2 um valor, uma opção ou uma opção do sistema de janelas que não aceitam; uma linha na saída de erro padrão o indica.</translation>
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
        <translation>O servidor X em que a janela aparece.</translation>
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
        <translation>O compositor Wayland, quando a plataforma Wayland do Qt é usada.</translation>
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
        <translation>O sistema de janelas a usar, como com B&lt;-platform&gt;.</translation>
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
        <translation>As configurações de escala do Qt; uma escala em que a janela não pode ser desenhada encerra o programa com 1.</translation>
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
        <translation>O idioma da janela e das mensagens do programa, a primeira delas que estiver definida: inglês ou um de @ZORVELAT_LANGUAGE_LIST@.  Na localidade C o programa fica em inglês.</translation>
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
        <translation>Como os números são escritos, a primeira delas que estiver definida: o separador decimal dos ângulos e o agrupamento dos algarismos.</translation>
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
        <translation>Uma lista de idiomas separados por dois-pontos, preferidos antes do da localidade, como B&lt;fr:de&gt;.</translation>
    </message>
</context>
</TS>
