<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LEFT_PALETTE_HIDE</source>
        <translation>Masquer les palettes de gauche</translation>
    </message>
    <message>
        <source>KLLOC_LEFT_PALETTE_SHOW</source>
        <translation>Afficher les palettes de gauche</translation>
    </message>
    <message>
        <source>KLLOC_RIGHT_PALETTE_HIDE</source>
        <translation>Masquer les palettes de droite</translation>
    </message>
    <message>
        <source>KLLOC_RIGHT_PALETTE_SHOW</source>
        <translation>Afficher les palettes de droite</translation>
    </message>
</context>
</TS>
