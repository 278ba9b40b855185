<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_IMPRESSION_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_BOX_OPTIONS</source>
        <translation>Header and footer</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_BOX_POLICE</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_CHK_DATE</source>
        <translation>Date in the footer</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_CHK_NUMPAGE</source>
        <translation>Page numbers in the footer</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_CHK_TITRE</source>
        <translation>Title in the header:</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_ECHEC</source>
        <translation>The list could not be written.</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_EDITER</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_EXPORTER</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_FINDER</source>
        <translation>Show in the File Browser</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MARGE_BAS</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MARGE_DROITE</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MARGE_GAUCHE</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MARGE_HAUT</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MISE_EN_PAGE</source>
        <translation>Page Setup…</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_OUVRIR_AVEC</source>
        <translation>Open with:</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_POLICE_ABSENTE</source>
        <translation>%1 (not installed)</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TAILLE</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TEXTE_BRUT</source>
        <translation>Plain Text</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TITLE</source>
        <translation>Print the List</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TITRE_EDITION</source>
        <translation>Printing the List…</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TITRE_EXPORT</source>
        <translation>Export the List</translation>
    </message>
    <message>
        <source>KLLOC_MISE_EN_PAGE_ORIENTATION</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>KLLOC_MISE_EN_PAGE_PAPIER</source>
        <translation>Paper size:</translation>
    </message>
    <message>
        <source>KLLOC_MISE_EN_PAGE_TITRE</source>
        <translation>Page Setup</translation>
    </message>
</context>
</TS>
