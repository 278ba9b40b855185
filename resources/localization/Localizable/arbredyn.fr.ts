<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DYNAMIQUE_CREER_NEW_INDI</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>KLLOC_DYNAMIQUE_CREER_NEW_INDI_MERE</source>
        <translation>Ajouter la mère</translation>
    </message>
    <message>
        <source>KLLOC_DYNAMIQUE_CREER_NEW_INDI_PERE</source>
        <translation>Ajouter le père</translation>
    </message>
    <message>
        <source>KLLOC_DYNAMIQUE_GEN_PREC</source>
        <translation>Descendre vers l’enfant</translation>
    </message>
    <message>
        <source>KLLOC_DYNAMIQUE_GEN_SUIV</source>
        <translation>Remonter cette branche</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PLACER_POSITION_1</source>
        <translation>Placer en position 1</translation>
    </message>
</context>
</TS>
