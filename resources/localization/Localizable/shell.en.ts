<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_BOUTON_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_DOSSIER_IMPRESSIONS_KINLOOM_INFOS</source>
        <translation>Kinloom saves the documents it prints (lists, cards, books) in this folder. You can choose another one later in the preferences.</translation>
    </message>
    <message>
        <source>KLLOC_DOSSIER_IMPRESSIONS_KINLOOM_TITLE</source>
        <translation>Choose the folder for printed documents</translation>
    </message>
    <message>
        <source>KLLOC_DOSSIER_IMPRESSIONS_NON_VALIDE_INFOS</source>
        <translation>Kinloom cannot create this folder or write into it. Please choose another folder.</translation>
    </message>
    <message>
        <source>KLLOC_DOSSIER_IMPRESSIONS_NON_VALIDE_MESSAGE</source>
        <translation>This folder cannot be used for printed documents.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_AIDE</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_DESCRIPTION</source>
        <translation>Kinloom, a genealogy program.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_FICHIERS</source>
        <translation>Family files to open.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_FICHIERS_SYNTAXE</source>
        <translation>[files...]</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_QUITTER_APRES_DEMARRAGE</source>
        <translation>Start, show the first window and exit.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_VERSION</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>KL_LOC_ALERT_SAISIE_EN_COURS</source>
        <translation>An entry is in progress. Finish it with OK or Cancel first.</translation>
    </message>
</context>
</TS>
