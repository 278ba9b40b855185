<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_ITEM_PARENT_INCONNU</source>
        <translation>Parent inconnu</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_NAVIGATION_SAISIE_INDI</source>
        <translation>Va à la saisie de cette personne</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_OUVERTURE_SAISIE_FLASH</source>
        <translation>Ouvre la fenêtre de saisie rapide</translation>
    </message>
</context>
</TS>
