<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALIMPRESSION_FORMAT</source>
        <translation>Page Setup…</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_PAGES_LARGEUR</source>
        <translation>Pages across</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_PAGES_HAUTEUR</source>
        <translation>Pages down</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_FACTEUR</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_TAILLE_ARBRE_CM</source>
        <translation>Chart: %1 × %2 cm</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_TAILLE_ARBRE_INCH</source>
        <translation>Chart: %1 × %2 in</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_SANS_RECOUVREMENT</source>
        <translation>Pages without overlap</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_AFFICHER_PAGES</source>
        <translation>Show pages</translation>
    </message>
</context>
</TS>
