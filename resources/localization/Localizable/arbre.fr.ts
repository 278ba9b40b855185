<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_DECALER_BRANCHE</source>
        <translation>Décaler la branche</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_EDIT_CASE</source>
        <translation>Modifier le texte de la case…</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_ALL</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_ASCENDANCE</source>
        <translation>Sélectionner l'ascendance</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_DESCENDANCE</source>
        <translation>Sélectionner la descendance</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_FEMMES</source>
        <translation>Sélectionner les femmes</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_GENERATION</source>
        <translation>Sélectionner la génération</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_SELECT_HOMMES</source>
        <translation>Sélectionner les hommes</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_TITRE_ARBRE</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_MENU_TITRE_CASE</source>
        <translation>Case</translation>
    </message>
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
