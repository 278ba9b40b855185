<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_4G_A3</source>
        <translation>4 generations, A3</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_4G_A4</source>
        <translation>4 generations, A4</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_5G_A2</source>
        <translation>5 generations, A2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_5G_A4</source>
        <translation>5 generations, A4</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_6G_A2</source>
        <translation>6 generations, A2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_6G_A3</source>
        <translation>6 generations, A3</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_7G_A2</source>
        <translation>7 generations, A2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_8G_A2</source>
        <translation>8 generations, A2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EVENTAIL_DEMI</source>
        <translation>Half fan</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EVENTAIL_PARCHEMIN</source>
        <translation>Parchment fan</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FRENE</source>
        <translation>Ash tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_OLIVIER</source>
        <translation>Olive tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_CLASSIQUE</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_MODERNE</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_PARCHEMIN</source>
        <translation>Parchment</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TRAVAIL_SOBRE</source>
        <translation>Plain working tree</translation>
    </message>
</context>
</TS>
