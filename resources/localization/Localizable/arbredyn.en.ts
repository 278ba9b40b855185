<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DYNAMIQUE_CREER_NEW_INDI</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>KLLOC_DYNAMIQUE_CREER_NEW_INDI_MERE</source>
        <translation>Add the mother</translation>
    </message>
    <message>
        <source>KLLOC_DYNAMIQUE_CREER_NEW_INDI_PERE</source>
        <translation>Add the father</translation>
    </message>
    <message>
        <source>KLLOC_DYNAMIQUE_GEN_PREC</source>
        <translation>Go down to the child</translation>
    </message>
    <message>
        <source>KLLOC_DYNAMIQUE_GEN_SUIV</source>
        <translation>Go up this branch</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PLACER_POSITION_1</source>
        <translation>Place at position 1</translation>
    </message>
</context>
</TS>
