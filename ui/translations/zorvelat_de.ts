<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>Cells visited: %1 of %2</source>
        <translation>Besuchte Zellen: %1 von %2</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Noch keine Schritte</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Zelle des Wanderers: Spalte %1, Zeile %2, wo er beginnt</translation>
    </message>
    <message>
        <source>Steps taken: %1</source>
        <translation>Schritte: %1</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Zelle des Wanderers: Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Restart the walk</source>
        <translation>Lauf neu &amp;beginnen</translation>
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
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Das Bild konnte nicht als PNG kodiert werden.</translation>
    </message>
    <message>
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>Das Bild konnte nicht vollständig geschrieben werden. Der Datenträger ist vielleicht voll.</translation>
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
        <translation>%1 gibt es schon.
Soll die Datei ersetzt werden?</translation>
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
        <translation>Anzeige</translation>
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
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>19.47</source>
        <translation>19,47</translation>
    </message>
    <message>
        <source>14.48</source>
        <translation>14,48</translation>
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
        <source>Walk running</source>
        <translation>Lauf in Gang</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Lauf angehalten</translation>
    </message>
</context>
</TS>
