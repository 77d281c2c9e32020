<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>运行“zorvelat --help”了解更多信息。</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>观看一个行走者像光线一样在四面镜墙之间来回反射。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>显示版本和许可证并退出。</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>将网格写入 FILE（.png、.svg 或 .pdf 图片；为 - 时将 PNG 写到标准输出），不打开窗口。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>输出行走的各项数据，不打开窗口。</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>角度：45、30、19.47 或 14.48；默认为 45。</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGLE</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>视图：one-cell 或 history；默认为 one-cell。</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VIEW</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>从起点走的步数，0 到 2147483647；默认为 1。</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>每个窗口像素对应的图片像素数，0.5 到 10；默认为 1。</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>以 JSON 格式输出数据。</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>以 %1 结尾的文件名，或表示标准输出的 -</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 之一</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>%1 到 %2 之间的数</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 接受%2，而不是“%3”。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 不能与 %2 一起使用。</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 需要一个值：%2。</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 只能与 --render 或 --figures 一起使用。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>用法：zorvelat [选项]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>Qt 的标准选项同样可用，其中包括 -platform 名称、-display 显示器
和 -style 样式；参见 zorvelat(1)。</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>以 MIT 许可证发布。</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>设备像素比必须是正数</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>在此设备像素比下绘图面会过大</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>复制图片(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>保存图片(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>打印图片(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>重新开始行走(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>关于 Zorvelat(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 &amp;Qt</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>关于 Zorvelat</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat 显示一个像光线一样穿过格子网格、在四面墙上反射的行走者，以及它访问过的每一个格子。&lt;/p&gt;&lt;p&gt;以 MIT 许可证发布。&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>已访问格子：%1 / %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>尚未走一步</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>行走者所在格：第 %1 列，第 %2 行，即起点</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>已走步数：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>行走者所在格：第 %1 列，第 %2 行</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>zorvelat-%1-step-%2</source>
        <comment>a picture&apos;s file name: the angle as shown, the steps taken</comment>
        <translation>zorvelat-%1-第%2步</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>无法写入完整的图片。磁盘可能已满。</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>无法将图片保存到 %1：
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>无法将图片编码为 PNG。</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>无法打印图片。</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>正向右下方前进</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>正向左下方前进</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>正向右上方前进</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>正向左上方前进</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>从上墙和左墙反弹</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>从上墙和右墙反弹</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>从下墙和左墙反弹</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>从下墙和右墙反弹</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>从左墙反弹</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>从上墙反弹</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>从右墙反弹</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>从下墙反弹</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>第 %1 列，第 %2 行：行走者</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>第 %1 列，第 %2 行：已访问</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>第 %1 列，第 %2 行：未访问</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>路径每 %1 步重复一次；所有可到达的格都已访问</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>未设置 DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>无法打开显示器（%1）；需要图形桌面</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>未安装 Wayland 所需的 qt6-wayland 软件包</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>没有可用的屏幕</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>屏幕的缩放比例</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>无法以此缩放比例绘制窗口（%1）：%2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>单格</translation>
    </message>
    <message>
        <source>history</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>很快</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>行走中</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>行走已停止</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>行走已重新开始</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>角度 %1：行走者从下一步起按此角度前进</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>历史：从下一步起显示每个访问过的格</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>单格：从下一步起只显示行走者所在的格</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>此角度可到达的格子：%1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>方向：%1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>路径首次重复：第 %1 步</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>路径周期：%1 步</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>反射模拟器</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>观看光线在镜子之间反射</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>Zorvelat 展示反射定律的作用。一个行走者一次一格地穿过 39 × 40 格的区域，每当下一步会走出区域时，它就在墙上反射，就像镜子之间的光线或台球桌上的球：它离开每面墙的角度与到达时的角度相同。</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>选择路径的陡度，观察陡度和区域的大小如何决定行走者的去向。有的路径反射几次后就回到原处，有的则一直游走，直到穿过区域的大部分；行走者的历史显示出一条路径永远到不了哪些格子：最陡的路径只会落在其中一半的格子上。</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>四种角度：每 1、2、3 或 4 列一行</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>三种速度，或一次一步</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>只显示行走者所在的格子，或它访问过的每一个格子</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>可复制或保存的网格图片</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>镜子</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>光线</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>台球</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>在“30”角度下走了几百步之后的行走者历史</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>首个版本：在 39 × 40 格网格上的行走者，有四种角度、三种速度和两种显示，可复制或保存的网格图片，以及十一种语言的程序。</translation>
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
        <translation>用户命令</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>type: SH</extracomment>
        <translation>名称</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>zorvelat - watch a walker bounce like a light ray between four mirror walls</source>
        <extracomment>type: Plain text</extracomment>
        <translation>zorvelat - 观看一个行走者像光线一样在四面镜墙之间来回反射</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>type: SH</extracomment>
        <translation>概述</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; [I&lt;options&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; [I&lt;选项&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;文件&gt; [B&lt;--angle&gt; I&lt;角度&gt;] [B&lt;--view&gt; I&lt;视图&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;角度&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>描述</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; 打开一个窗口，其中有一个 39 × 40 格的区域。行走者按照一个简短的重复移动模式，一次一格地穿过区域。当一步会走出区域时，它会在墙上反射，于是行走者像镜子之间的光线一样在四面墙之间来回反射。</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;单步&gt; 按钮走一步；B&lt;开始&gt;/B&lt;停止&gt; 按钮让行走开始或停止。选项面板选择显示的内容（只显示行走者所在的格子，或它访问过的每一个格子）、速度（每 1000、50 或 5 毫秒一步）和角度（每 1、2、3 或 4 列一行）。在网格上单击右键、按菜单键或 Shift+F10 会打开网格的菜单：复制网格的图片、将其保存为 PNG 文件、重新开始行走，或显示版本。关闭窗口即结束程序；两次运行之间不保留任何内容。</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>菜单中的“打印图片”(Ctrl+P) 将网格打印在页面中央，并在下方注明角度、视图、步数和已访问的格子。</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>使用 B&lt;--render&gt; 或 B&lt;--figures&gt; 时，程序不打开窗口，也不需要显示器：它写出从起点走完指定步数后的网格图片或行走数据，然后退出。</translation>
    </message>
    <message>
        <source>KEYS</source>
        <extracomment>type: SH</extracomment>
        <translation>按键</translation>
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
        <translation>在两个按钮、三个选项组和网格之间移动；每个组只停一次，停在所选的选项上，网格会向屏幕阅读器报出行走的数字。</translation>
    </message>
    <message>
        <source>B&lt;Up&gt;, B&lt;Down&gt;, B&lt;Left&gt;, B&lt;Right&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;上&gt;、B&lt;下&gt;、B&lt;左&gt;、B&lt;右&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the option above or below in the group, as a click does.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>像单击一样，选择组中上方或下方的选项。</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;空格&gt;、B&lt;回车&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>选择具有焦点的选项，或按下具有焦点的按钮。</translation>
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
        <translation>无论焦点在哪里，都走一步。</translation>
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
        <translation>无论焦点在哪里，都开始或停止行走。</translation>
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
        <translation>退出，与关闭窗口相同。</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>选项</translation>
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
        <translation>显示选项摘要并退出。</translation>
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
        <translation>显示版本和许可证并退出。</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; 文件&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>将窗口中显示的网格写入 I&lt;文件&gt;：按文件名的扩展名，写成与菜单保存的相同的 PNG 图片，或每个格子一个矩形的 SVG 或 PDF 图片；B&lt;-&gt; 表示将 PNG 写到标准输出。已有的文件只有在新文件完整写好后才会被替换。</translation>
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
        <translation>输出行走者所在的格子和方向、已访问的格子、该角度能到达的格子、路径首次回到先前某一状态的步数，以及其周期。</translation>
    </message>
    <message>
        <source>B&lt;--angle&gt;I&lt; angle&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--angle&gt;I&lt; 角度&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;45&gt; (the default), B&lt;30&gt;, B&lt;19.47&gt; or B&lt;14.48&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;45&gt;（默认）、B&lt;30&gt;、B&lt;19.47&gt; 或 B&lt;14.48&gt;。</translation>
    </message>
    <message>
        <source>B&lt;--view&gt;I&lt; view&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--view&gt;I&lt; 视图&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;one-cell&gt; (the default) or B&lt;history&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;one-cell&gt;（默认）或 B&lt;history&gt;。</translation>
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
        <translation>从起点走的步数，0 到 2147483647；默认为 1。无论多少步，所需时间都不超过路径的一个周期。</translation>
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
        <translation>图片相对于窗口的大小，0.5 到 10；默认为 1。</translation>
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
        <translation>以 JSON 格式输出数据。</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Qt 的标准选项与在任何 Qt 程序中一样可用，其中包括：</translation>
    </message>
    <message>
        <source>B&lt;-platform&gt;I&lt; name&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-platform&gt;I&lt; 名称&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, such as B&lt;xcb&gt; (X11), B&lt;wayland&gt; or B&lt;offscreen&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>要使用的窗口系统，例如 B&lt;xcb&gt;（X11）、B&lt;wayland&gt; 或 B&lt;offscreen&gt;。</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; 显示器&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>要连接的 X 服务器，代替 B&lt;$DISPLAY&gt;。</translation>
    </message>
    <message>
        <source>B&lt;-style&gt;I&lt; style&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-style&gt;I&lt; 样式&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The widget style.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>控件的样式。</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Qt 会默默忽略它不认识的单短横线选项。程序会拒绝任何参数以及除自身选项之外的任何双短横线选项，并在 Qt 启动后给出提示。</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>退出状态</translation>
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
        <translation>窗口已关闭，或已显示帮助或版本。</translation>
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
        <translation>无法启动任何窗口系统（没有显示器，或平台未知或不可用），无法以环境设置的缩放比例绘制窗口，或无法写出帮助或版本。标准错误输出上的一行会说明是哪一种。</translation>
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
        <translation>命令行有误：有未知选项或参数。</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>使用 B&lt;--render&gt; 或 B&lt;--figures&gt; 时，1 表示无法写出图片或数据，2 表示给出了它们不接受的值、选项或窗口系统选项；标准错误输出中的一行会指明是哪一个。</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>type: SH</extracomment>
        <translation>环境变量</translation>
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
        <translation>显示窗口的 X 服务器。</translation>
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
        <translation>使用 Qt 的 Wayland 平台时的 Wayland 合成器。</translation>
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
        <translation>要使用的窗口系统，与 B&lt;-platform&gt; 相同。</translation>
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
        <translation>Qt 的缩放设置；无法绘制窗口的缩放比例会使程序以 1 结束。</translation>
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
        <translation>窗口和程序消息的语言，取其中第一个已设置的变量：英语，或 @ZORVELAT_LANGUAGE_LIST@ 之一。在 C 区域设置下程序保持英语。</translation>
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
        <translation>数字的写法，取其中第一个已设置的变量：角度的小数分隔符和数字的分组。</translation>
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
        <translation>以冒号分隔的语言列表，优先于区域设置本身的语言，例如 B&lt;fr:de&gt;。</translation>
    </message>
</context>
</TS>
