<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALETTESFAVORIS_BTN_AJOUTER</source>
        <translation>Add the centre person to the favourites</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESFAVORIS_BTN_SEPARATEUR</source>
        <translation>Add a separator</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESFAVORIS_BTN_SEPARATEUR_TITRE</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESFAVORIS_BTN_SUPPRIMER</source>
        <translation>Remove the selected favourite</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESFAVORIS_SEPARATEUR</source>
        <translation>Separator</translation>
    </message>
</context>
</TS>
