<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LIEU</source>
        <translation>place</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_PL</source>
        <translation>places</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_AJOUTER</source>
        <translation>Add a place</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_CARTE</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_CARTE_AIDE</source>
        <translation>Look the selected place up on the web</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_DICO</source>
        <translation>Open the place dictionary on the selected place</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_EFFACER</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_INDI_CENTRAL</source>
        <translation>Places of the centre person</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_MODIFIER</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_MODIFIER_AIDE</source>
        <translation>Edit the selected place</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_NON_UTILISES</source>
        <translation>Unused places</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_RECHERCHE</source>
        <translation>Search places</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_SUPPRIMER</source>
        <translation>Delete the selected place (only when no event uses it)</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_TOUS</source>
        <translation>All places</translation>
    </message>
</context>
</TS>
