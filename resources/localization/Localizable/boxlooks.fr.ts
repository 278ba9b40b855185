<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_ETIQUETTE</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_MODERNE</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_NATURE</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_PAPIER</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ</source>
        <translation>Parchemin</translation>
    </message>
</context>
</TS>
