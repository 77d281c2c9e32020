<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Cells visited: %1 of %2</source>
        <translation>Cases visitées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Aucun pas pour l’instant</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2, where it starts</source>
        <translation>Case du marcheur&#xa0;: colonne %1, ligne %2, son point de départ</translation>
    </message>
    <message>
        <source>Steps taken: %1</source>
        <translation>Pas effectués&#xa0;: %1</translation>
    </message>
    <message>
        <source>Walker&apos;s cell: column %1, row %2</source>
        <translation>Case du marcheur&#xa0;: colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>&amp;Save picture…</source>
        <translation>&amp;Enregistrer l’image…</translation>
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
</context>
<context>
    <name>PictureExport</name>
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
        <source>Not all of the picture could be written. The disk may be full.</source>
        <translation>L’image n’a pas pu être écrite en entier. Le disque est peut-être plein.</translation>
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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>step</source>
        <translation>un pas</translation>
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
        <translation>arrêter</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Walk running</source>
        <translation>Marche en cours</translation>
    </message>
    <message>
        <source>Walk stopped</source>
        <translation>Marche arrêtée</translation>
    </message>
</context>
</TS>
