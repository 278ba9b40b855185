<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_DECALER_BRANCHE</source>
        <translation>Shift the branch outwards</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_EDIT_CASE</source>
        <translation>Edit the box text…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_ALL</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_ASCENDANCE</source>
        <translation>Select ancestors</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_DESCENDANCE</source>
        <translation>Select descendants</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_FEMMES</source>
        <translation>Select women</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_GENERATION</source>
        <translation>Select this generation</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_HOMMES</source>
        <translation>Select men</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_TITRE_ARBRE</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_TITRE_CASE</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_ASC_ILLIMITE</source>
        <translation>Complete ancestry of %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_ASC_TRAVAIL</source>
        <translation>Working ancestry of %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_DESC_GROUPE</source>
        <translation>Grouped descendancy of %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_EVENTAIL</source>
        <translation>Fan chart of %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_ILLUSTRE</source>
        <translation>Illustrated ancestry of %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_MIXTE</source>
        <translation>Mixed tree of %1</translation>
    </message>
</context>
</TS>
