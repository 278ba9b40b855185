<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_EDITION_CASE_TITRE</source>
        <translation>Textes de la case</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EDITION_ONGLET_INDIVIDU</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE</source>
        <translation>Union %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EDITION_CASE_RETABLIR</source>
        <translation>Rétablir le texte du fichier familial</translation>
    </message>
</context>
</TS>
