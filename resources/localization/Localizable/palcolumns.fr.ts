<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALETTES_ADD_LISTE</source>
        <translation>Ajouter une colonne</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_ADD_LISTE_IMPOSSIBLE_INFO</source>
        <translation>La fenêtre ne laisse pas de place pour une autre colonne de palettes. Élargissez la fenêtre, puis réessayez.</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_ADD_LISTE_IMPOSSIBLE_MESS</source>
        <translation>Impossible d'ajouter une colonne.</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_ADD_TITRE</source>
        <translation>Ajouter une palette</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_MODE_SOLO</source>
        <translation>Mode solo</translation>
    </message>
    <message>
        <source>KLLOC_PALETTES_SUPPR_LISTE</source>
        <translation>Supprimer une colonne</translation>
    </message>
</context>
</TS>
