<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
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
