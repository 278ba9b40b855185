<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE</source>
        <translation>Display options of the person entry</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_AJOUT</source>
        <translation>Add to the profession dictionary</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_AJOUT_MSG</source>
        <translation>Add the profession “%1” to the profession dictionary?</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EXISTE_DICO</source>
        <translation>This profession is already in the profession dictionary.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_VIDE_CHAMP</source>
        <translation>Select the profession to add in the profession field first.</translation>
    </message>
</context>
</TS>
