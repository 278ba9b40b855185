<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_EDITION_CASE_TITRE</source>
        <translation>Texts of the box</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EDITION_ONGLET_INDIVIDU</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE</source>
        <translation>Union %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EDITION_CASE_RETABLIR</source>
        <translation>Restore the text from the family file</translation>
    </message>
</context>
</TS>
