<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALIMPRESSION_FORMAT</source>
        <translation>Mise en page…</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_PAGES_LARGEUR</source>
        <translation>Pages en largeur</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_PAGES_HAUTEUR</source>
        <translation>Pages en hauteur</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_FACTEUR</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_TAILLE_ARBRE_CM</source>
        <translation>Arbre : %1 × %2 cm</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_TAILLE_ARBRE_INCH</source>
        <translation>Arbre : %1 × %2 po</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_SANS_RECOUVREMENT</source>
        <translation>Pages sans chevauchement</translation>
    </message>
    <message>
        <source>KLLOC_PALIMPRESSION_AFFICHER_PAGES</source>
        <translation>Afficher les pages</translation>
    </message>
</context>
</TS>
