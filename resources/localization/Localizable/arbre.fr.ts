<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_ASC_ILLIMITE</source>
        <translation>Ascendance complète de %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_ASC_TRAVAIL</source>
        <translation>Ascendance de travail de %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_DESC_GROUPE</source>
        <translation>Descendance groupée de %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_EVENTAIL</source>
        <translation>Arbre en éventail de %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_ILLUSTRE</source>
        <translation>Ascendance illustrée de %1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_WIN_TITLE_MIXTE</source>
        <translation>Arbre mixte de %1</translation>
    </message>
</context>
</TS>
