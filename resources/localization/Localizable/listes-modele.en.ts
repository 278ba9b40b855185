<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_ANNEE</source>
        <translation>Year %1</translation>
    </message>
    <message>
        <source>KLLOC_DATES_CREATION_MODIF_INTERVALLE</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_DATES_INCONNUES</source>
        <translation>Unknown dates</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_DIVERS_INDIVIDU_MASQUE</source>
        <translation>Hidden person</translation>
    </message>
</context>
</TS>
