<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zorvelat --help&apos; for more information.</source>
        <translation>詳しくは「zorvelat --help」を実行してください。</translation>
    </message>
    <message>
        <source>Watch a walker bounce like a light ray between four mirror walls.</source>
        <translation>4 枚の鏡の壁の間を光線のように跳ね返るウォーカーを眺めます。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>バージョンとライセンスを表示して終了します。</translation>
    </message>
    <message>
        <source>Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to standard output for -, and open no window.</source>
        <translation>グリッドを FILE（.png、.svg、.pdf の画像。- なら標準出力に PNG）に書き出します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Print the walk&apos;s figures, and open no window.</source>
        <translation>歩みの数値を表示します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>The angle, 45, 30, 19.47 or 14.48; 45 if not given.</source>
        <translation>角度。45、30、19.47、14.48 のいずれか。省略時は 45。</translation>
    </message>
    <message>
        <source>ANGLE</source>
        <translation>ANGLE</translation>
    </message>
    <message>
        <source>The view, one-cell or history; one-cell if not given.</source>
        <translation>表示。one-cell か history。省略時は one-cell。</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VIEW</translation>
    </message>
    <message>
        <source>The steps taken from the start, 0 to 2147483647; 1 if not given.</source>
        <translation>開始からの歩数。0 から 2147483647。省略時は 1。</translation>
    </message>
    <message>
        <source>Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not given.</source>
        <translation>ウィンドウの 1 ピクセルあたりの画像のピクセル数。0.5 から 10。省略時は 1。</translation>
    </message>
    <message>
        <source>Print the figures as JSON.</source>
        <translation>数値を JSON で表示します。</translation>
    </message>
    <message>
        <source>a file name ending in %1, or - for standard output</source>
        <translation>%1 で終わるファイル名、または標準出力を表す -</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 のいずれか</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 から %2 までの整数</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>%1 から %2 までの数</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 には %2 を指定します。「%3」は使えません。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>--%1 does not go with %2.</source>
        <translation>--%1 は %2 と一緒には使えません。</translation>
    </message>
    <message>
        <source>--%1 needs a value: %2.</source>
        <translation>--%1 には値が必要です: %2。</translation>
    </message>
    <message>
        <source>--%1 goes only with --render or --figures.</source>
        <translation>--%1 は --render か --figures と一緒にだけ使えます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>Usage: zorvelat [options]</source>
        <translation>使い方: zorvelat [オプション]</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work too, among them -platform NAME, -display DISPLAY
and -style STYLE; see zorvelat(1).</source>
        <translation>Qt の標準オプションも使えます。たとえば -platform 名前、-display ディスプレイ、
-style スタイルなど。zorvelat(1) を参照してください。</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>MIT ライセンスで公開されています。</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>DeviceEdges</name>
    <message>
        <source>a device pixel ratio must be a positive number</source>
        <translation>デバイスピクセル比は正の数でなければなりません</translation>
    </message>
    <message>
        <source>the surface would be too large at that device pixel ratio</source>
        <translation>このデバイスピクセル比では描画面が大きくなりすぎます</translation>
    </message>
</context>
<context>
    <name>ErrorReporting</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>GridMenu</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>画像をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>画像を保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Print picture…</source>
        <translation>画像を印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>歩行をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About Zorvelat</source>
        <translation>Zorvelat について(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>About Zorvelat</source>
        <translation>Zorvelat について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat shows a walker crossing a grid of cells like a ray of light, mirrored at the four walls, and every cell it has visited.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zorvelat %1&lt;/h3&gt;&lt;p&gt;Zorvelat は、光線のようにマス目を横切り、4 つの壁で反射するウォーカーと、それが訪れたすべてのマスを表示します。&lt;/p&gt;&lt;p&gt;MIT ライセンスで公開されています。&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Cells visited: %1 of %2</source>
        <translation>
            <numerusform>訪れたマス: %2 マス中 %1 マス</numerusform>
        </translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>まだ 1 歩も進んでいません</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>ウォーカーのマス: %1 列目、%2 行目 (出発点)</translation>
    </message>
    <message numerus="yes">
        <source>Steps taken: %1</source>
        <translation>
            <numerusform>進んだ歩数: %1 歩</numerusform>
        </translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>ウォーカーのマス: %1 列目、%2 行目</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>zorvelat-%1-step-%2</source>
        <comment>a picture&apos;s file name: the angle as shown, the steps taken</comment>
        <translation>zorvelat-%1-%2歩</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>画像をすべて書き込めませんでした。ディスクがいっぱいかもしれません。</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>画像を %1 に保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>画像を PNG にエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 はすでに存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>画像を印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Heading down and to the right</source>
        <translation>右下へ進行中</translation>
    </message>
    <message>
        <source>Heading down and to the left</source>
        <translation>左下へ進行中</translation>
    </message>
    <message>
        <source>Heading up and to the right</source>
        <translation>右上へ進行中</translation>
    </message>
    <message>
        <source>Heading up and to the left</source>
        <translation>左上へ進行中</translation>
    </message>
    <message>
        <source>Bounced off the top and left walls</source>
        <translation>上の壁と左の壁で跳ね返りました</translation>
    </message>
    <message>
        <source>Bounced off the top and right walls</source>
        <translation>上の壁と右の壁で跳ね返りました</translation>
    </message>
    <message>
        <source>Bounced off the bottom and left walls</source>
        <translation>下の壁と左の壁で跳ね返りました</translation>
    </message>
    <message>
        <source>Bounced off the bottom and right walls</source>
        <translation>下の壁と右の壁で跳ね返りました</translation>
    </message>
    <message>
        <source>Bounced off the left wall</source>
        <translation>左の壁で跳ね返りました</translation>
    </message>
    <message>
        <source>Bounced off the top wall</source>
        <translation>上の壁で跳ね返りました</translation>
    </message>
    <message>
        <source>Bounced off the right wall</source>
        <translation>右の壁で跳ね返りました</translation>
    </message>
    <message>
        <source>Bounced off the bottom wall</source>
        <translation>下の壁で跳ね返りました</translation>
    </message>
    <message>
        <source>Column %1, row %2: the walker</source>
        <translation>%1 列目、%2 行目: ウォーカー</translation>
    </message>
    <message>
        <source>Column %1, row %2: visited</source>
        <translation>%1 列目、%2 行目: 訪問済み</translation>
    </message>
    <message>
        <source>Column %1, row %2: not visited</source>
        <translation>%1 列目、%2 行目: 未訪問</translation>
    </message>
    <message numerus="yes">
        <source>The path repeats every %1 steps; all reachable cells are visited</source>
        <translation>
            <numerusform>経路は %1 歩ごとに繰り返します。到達できるマスはすべて訪問済みです</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>cannot open a display (%1); it needs a graphical desktop</source>
        <translation>ディスプレイを開けません (%1)。グラフィカルなデスクトップが必要です</translation>
    </message>
    <message>
        <source>the package qt6-wayland, which Wayland needs, is not installed</source>
        <translation>Wayland に必要な qt6-wayland パッケージがインストールされていません</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>利用できる画面がありません</translation>
    </message>
    <message>
        <source>the screen&apos;s scale</source>
        <translation>画面の拡大率</translation>
    </message>
    <message>
        <source>cannot draw the window at this scale (%1): %2</source>
        <translation>この拡大率ではウィンドウを描画できません (%1): %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>1 歩</translation>
    </message>
    <message>
        <source>start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>one cell</source>
        <translation>1 マス</translation>
    </message>
    <message>
        <source>history</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>very fast</source>
        <translation>とても速い</translation>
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
        <translation>マス目</translation>
    </message>
    <message>
        <source>running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>歩行中</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>歩行停止</translation>
    </message>
    <message>
        <source>Walk restarted</source>
        <translation>歩行をやり直しました</translation>
    </message>
    <message>
        <source>Angle %1: the walker follows it from the next step</source>
        <translation>角度 %1: 次の歩からウォーカーはこの角度で進みます</translation>
    </message>
    <message>
        <source>History: every visited cell is shown from the next step</source>
        <translation>履歴: 次の歩から訪問したマスをすべて表示します</translation>
    </message>
    <message>
        <source>One cell: only the walker&apos;s cell is shown from the next step</source>
        <translation>1 マス: 次の歩からウォーカーのマスだけを表示します</translation>
    </message>
</context>
<context>
    <name>WalkExport</name>
    <message>
        <source>Cells this angle reaches: %1 of %2</source>
        <translation>この角度で届くマス: %2 マス中 %1 マス</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a caption and its value, as in &quot;Angle: 45&quot;</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Heading: %1</source>
        <translation>向き: %1</translation>
    </message>
    <message>
        <source>First repeat of the path: step %1</source>
        <translation>経路が初めて繰り返す歩: %1 歩目</translation>
    </message>
    <message>
        <source>Period of the path: %1 steps</source>
        <translation>経路の周期: %1 歩</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>Reflection Simulator</source>
        <extracomment>Translators: what kind of program this is, as a menu shows it beside the name.</extracomment>
        <translation>反射シミュレーター</translation>
    </message>
    <message>
        <source>Watch a ray bounce between mirrors</source>
        <extracomment>Translators: the same text as the metainfo&apos;s summary, 35 characters at most.</extracomment>
        <translation>鏡の間で跳ね返る光線を眺める</translation>
    </message>
    <message>
        <source>Zorvelat shows the law of reflection at work. A walker crosses a field of 39 by 40 cells one cell at a time, and whenever its next move would leave the field it is mirrored at the wall, like a ray of light between mirrors or a ball on a billiard table: it leaves each wall at the angle at which it arrived.</source>
        <translation>Zorvelat は反射の法則のはたらきを見せます。ウォーカーは 39 × 40 マスの盤面を 1 マスずつ横切り、次の一歩が盤面の外に出てしまうときは、鏡の間の光線やビリヤード台の球のように壁で反射します。どの壁からも、入ってきたときと同じ角度で離れていきます。</translation>
    </message>
    <message>
        <source>Choose how steep the path is and watch how the steepness and the size of the field decide where the walker goes. Some paths close on themselves after a few bounces, others wander until they have crossed most of the field, and the walker&apos;s history shows which cells a path can never reach: the steepest one lands on only half of them.</source>
        <translation>道筋の傾きを選び、傾きと盤面の大きさがウォーカーの行き先をどう決めるかを眺めましょう。数回跳ね返っただけで閉じてしまう道筋もあれば、盤面のほとんどを横切るまでさまよう道筋もあります。ウォーカーの履歴を見ると、道筋が決してたどり着かないマスがわかります。いちばん急な道筋は、マスの半分にしか止まりません。</translation>
    </message>
    <message>
        <source>Four angles: one row for every 1, 2, 3 or 4 columns</source>
        <translation>4 つの角度: 1、2、3、4 列ごとに 1 行</translation>
    </message>
    <message>
        <source>Three speeds, or one step at a time</source>
        <translation>3 つの速度、または 1 歩ずつ</translation>
    </message>
    <message>
        <source>Only where the walker is, or every cell it has visited</source>
        <translation>ウォーカーのいるマスだけ、または訪れたすべてのマス</translation>
    </message>
    <message>
        <source>A picture of the grid to copy or to save</source>
        <translation>コピーや保存ができるマス目の画像</translation>
    </message>
    <message>
        <source>reflection</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>鏡</translation>
    </message>
    <message>
        <source>light ray</source>
        <translation>光線</translation>
    </message>
    <message>
        <source>billiards</source>
        <translation>ビリヤード</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>幾何学</translation>
    </message>
    <message>
        <source>physics</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>マス目</translation>
    </message>
    <message>
        <source>The walker’s history after a few hundred steps at the “30” angle</source>
        <translation>角度「30」で数百歩進んだ後のウォーカーの履歴</translation>
    </message>
    <message>
        <source>The first release: the walker on a grid of 39 by 40 cells with four angles, three speeds and two views, a picture of the grid to copy or save, and the program in eleven languages.</source>
        <translation>最初のリリース: 39 × 40 マスのマス目を歩くウォーカーと 4 つの角度、3 つの速度、2 つの表示、コピーや保存ができるマス目の画像、そして 11 の言語で使えるプログラム。</translation>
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
        <translation>ユーザーコマンド</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>type: SH</extracomment>
        <translation>名前</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>zorvelat - watch a walker bounce like a light ray between four mirror walls</source>
        <extracomment>type: Plain text</extracomment>
        <translation>zorvelat - 4 枚の鏡の壁の間を光線のように跳ね返るウォーカーを眺める</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>type: SH</extracomment>
        <translation>書式</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; [I&lt;options&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; [I&lt;オプション&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --render&gt; I&lt;file&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--view&gt; I&lt;view&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --render&gt; I&lt;ファイル&gt; [B&lt;--angle&gt; I&lt;角度&gt;] [B&lt;--view&gt; I&lt;表示&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--scale&gt; I&lt;r&gt;]</translation>
    </message>
    <message>
        <source>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;angle&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat --figures&gt; [B&lt;--angle&gt; I&lt;角度&gt;] [B&lt;--steps&gt; I&lt;n&gt;] [B&lt;--json&gt;]</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>type: SH</extracomment>
        <translation>説明</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;zorvelat&gt; opens a window with a field of 39 by 40 cells.  A walker crosses the field one cell at a time by a short repeating pattern of moves.  When a move would leave the field, it is mirrored at the wall, so the walker bounces between the four walls like a ray of light between mirrors.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;zorvelat&gt; は 39 × 40 マスの盤面をもつウィンドウを開きます。ウォーカーは短い動きのパターンを繰り返して、盤面を 1 マスずつ横切ります。一歩が盤面の外に出てしまうときは壁で反射するので、ウォーカーは鏡の間の光線のように 4 つの壁の間を跳ね返ります。</translation>
    </message>
    <message>
        <source>The B&lt;step&gt; button makes one step; the B&lt;start&gt;/B&lt;stop&gt; button runs the walk, or stops it.  The option panels choose what is shown (only the walker&apos;s cell, or every cell it has visited), the speed (one step every 1000, 50 or 5 milliseconds) and the angle (one row for every 1, 2, 3 or 4 columns).  A right-click on the grid, the Menu key or Shift+F10 opens the grid&apos;s menu: copy the picture of the grid, save it as a PNG file, restart the walk, or show the version.  Closing the window ends the program; nothing is kept between runs.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;1 歩&gt; ボタンは 1 歩進めます。B&lt;開始&gt;/B&lt;停止&gt; ボタンは歩行を始めたり止めたりします。オプションのパネルでは、表示するもの (ウォーカーのいるマスだけか、訪れたすべてのマスか)、速度 (1000、50、5 ミリ秒ごとに 1 歩)、角度 (1、2、3、4 列ごとに 1 行) を選びます。マス目の右クリック、メニューキー、Shift+F10 でマス目のメニューが開きます。マス目の画像のコピー、PNG ファイルへの保存、歩行のやり直し、バージョンの表示ができます。ウィンドウを閉じるとプログラムは終了し、実行の間で何も保存されません。</translation>
    </message>
    <message>
        <source>The menu&apos;s Print picture (Ctrl+P) prints the grid in the middle of the page, with the angle, the view, the steps and the cells visited under it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>メニューの「画像を印刷」(Ctrl+P) は、グリッドをページの中央に印刷し、その下に角度、表示、歩数、訪れたマスを記します。</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt; the program opens no window and needs no display: it writes the picture of the grid, or the walk&apos;s figures, after the steps given from the start, and exits.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;--render&gt; または B&lt;--figures&gt; を付けると、プログラムはウィンドウを開かず、ディスプレイも必要としません。開始から指定の歩数だけ進んだあとのグリッドの画像、または歩みの数値を書き出して終了します。</translation>
    </message>
    <message>
        <source>KEYS</source>
        <extracomment>type: SH</extracomment>
        <translation>キー</translation>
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
        <translation>2 つのボタン、3 つのオプショングループ、マス目の間を移動します。各グループは選ばれたオプションで 1 回止まり、マス目はスクリーンリーダーに歩行の数値を伝えます。</translation>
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
        <translation>クリックと同じように、グループ内の上または下のオプションを選びます。</translation>
    </message>
    <message>
        <source>B&lt;Space&gt;, B&lt;Return&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;Space&gt;、B&lt;Return&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Choose the focused option, or press the focused button.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>フォーカスのあるオプションを選ぶか、フォーカスのあるボタンを押します。</translation>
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
        <translation>フォーカスがどこにあっても 1 歩進めます。</translation>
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
        <translation>フォーカスがどこにあっても歩行を開始または停止します。</translation>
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
        <translation>ウィンドウを閉じるのと同じように終了します。</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>type: SH</extracomment>
        <translation>オプション</translation>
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
        <translation>オプションの一覧を表示して終了します。</translation>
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
        <translation>バージョンとライセンスを表示して終了します。</translation>
    </message>
    <message>
        <source>B&lt;--render&gt;I&lt; file&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--render&gt;I&lt; ファイル&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>Write the grid as the window shows it to I&lt;file&gt;: a PNG picture, the same as the menu saves, or an SVG or PDF picture with one rectangle a cell, by the name&apos;s ending; B&lt;-&gt; writes a PNG to standard output.  An existing file is replaced only once the new one is whole.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>ウィンドウに表示されるとおりのグリッドを I&lt;ファイル&gt; に書き出します。名前の拡張子に応じて、メニューで保存するものと同じ PNG 画像か、1 マスを 1 つの長方形で表した SVG または PDF 画像になります。B&lt;-&gt; なら PNG を標準出力に書き出します。既存のファイルは、新しいファイルがすべて書き終わってから置き換えられます。</translation>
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
        <translation>ウォーカーのマスと向き、訪れたマス、その角度で届くマス、経路が初めて以前と同じ状態に戻る歩、そしてその周期を表示します。</translation>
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
        <translation>B&lt;45&gt;（既定）、B&lt;30&gt;、B&lt;19.47&gt;、B&lt;14.48&gt; のいずれか。</translation>
    </message>
    <message>
        <source>B&lt;--view&gt;I&lt; view&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;--view&gt;I&lt; 表示&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>B&lt;one-cell&gt; (the default) or B&lt;history&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;one-cell&gt;（既定）か B&lt;history&gt;。</translation>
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
        <translation>開始からの歩数。0 から 2147483647 まで。既定は 1。歩数がいくつでも、かかる時間は経路の周期分を超えません。</translation>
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
        <translation>ウィンドウに対する画像の大きさの比。0.5 から 10 まで。既定は 1。</translation>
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
        <translation>数値を JSON で表示します。</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options work as in every Qt program, among them:</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Qt の標準オプションは、ほかの Qt のプログラムと同じように使えます。たとえば次のものです:</translation>
    </message>
    <message>
        <source>B&lt;-platform&gt;I&lt; name&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-platform&gt;I&lt; 名前&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The window system to use, such as B&lt;xcb&gt; (X11), B&lt;wayland&gt; or B&lt;offscreen&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>使うウィンドウシステム。B&lt;xcb&gt; (X11)、B&lt;wayland&gt;、B&lt;offscreen&gt; など。</translation>
    </message>
    <message>
        <source>B&lt;-display&gt;I&lt; display&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-display&gt;I&lt; ディスプレイ&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The X server to connect to, instead of B&lt;$DISPLAY&gt;.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;$DISPLAY&gt; の代わりに接続する X サーバー。</translation>
    </message>
    <message>
        <source>B&lt;-style&gt;I&lt; style&gt;</source>
        <extracomment>type: TP</extracomment>
        <translation>B&lt;-style&gt;I&lt; スタイル&gt;</translation>
        <extra-po-flags>no-wrap</extra-po-flags>
    </message>
    <message>
        <source>The widget style.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>ウィジェットのスタイル。</translation>
    </message>
    <message>
        <source>Qt ignores, without a word, the options of one dash that it does not know. The program refuses any argument, and any option of two dashes but its own, with a message once Qt has started.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>Qt は、自分の知らないハイフン 1 つのオプションを何も知らせずに無視します。プログラムは、引数と、自身のもの以外のハイフン 2 つのオプションを、Qt の起動後にメッセージを出して拒否します。</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>type: SH</extracomment>
        <translation>終了ステータス</translation>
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
        <translation>ウィンドウが閉じられたか、ヘルプまたはバージョンが表示されました。</translation>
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
        <translation>ウィンドウシステムを起動できなかった (ディスプレイがない、またはプラットフォームが不明か使えない)、環境が設定する拡大率ではウィンドウを描画できない、またはヘルプやバージョンを書き出せませんでした。どれにあたるかは標準エラー出力の 1 行が伝えます。</translation>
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
        <translation>コマンドラインが正しくありません: 不明なオプションか引数があります。</translation>
    </message>
    <message>
        <source>With B&lt;--render&gt; or B&lt;--figures&gt;, 1 means that the picture or the figures could not be written, and 2 a value, an option or a window-system option that they do not take; one line on standard error names it.</source>
        <extracomment>type: Plain text</extracomment>
        <translation>B&lt;--render&gt; または B&lt;--figures&gt; のとき、1 は画像または数値を書き出せなかったこと、2 はそれらが受け付けない値、オプション、ウィンドウシステムのオプションが指定されたことを表します。標準エラー出力の 1 行がその内容を示します。</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>type: SH</extracomment>
        <translation>環境変数</translation>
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
        <translation>ウィンドウを表示する X サーバー。</translation>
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
        <translation>Qt の Wayland プラットフォームを使うときの Wayland コンポジター。</translation>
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
        <translation>B&lt;-platform&gt; と同じく、使うウィンドウシステム。</translation>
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
        <translation>Qt の拡大率の設定。ウィンドウを描画できない拡大率のときは、プログラムは 1 で終了します。</translation>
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
        <translation>ウィンドウとプログラムのメッセージの言語。設定されている最初の変数に従います: 英語、または @ZORVELAT_LANGUAGE_LIST@ のいずれか。C ロケールではプログラムは英語のままです。</translation>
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
        <translation>数値の書き方。設定されている最初の変数に従います: 角度の小数点記号と、数の桁区切り。</translation>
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
        <translation>ロケールの言語より優先する言語を、コロンで区切って並べたもの。たとえば B&lt;fr:de&gt;。</translation>
    </message>
</context>
</TS>
