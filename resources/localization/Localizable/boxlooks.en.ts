<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_ETIQUETTE</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_MODERNE</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_NATURE</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_PAPIER</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ</source>
        <translation>Parchment</translation>
    </message>
</context>
</TS>
