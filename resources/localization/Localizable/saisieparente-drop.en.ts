<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_ITEM_PARENT_INCONNU</source>
        <translation>Unknown parent</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_NAVIGATION_SAISIE_INDI</source>
        <translation>Goes to this person's entry</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_OUVERTURE_SAISIE_FLASH</source>
        <translation>Opens the quick entry window</translation>
    </message>
</context>
</TS>
