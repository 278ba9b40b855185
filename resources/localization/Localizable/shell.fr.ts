<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_BOUTON_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_DOSSIER_IMPRESSIONS_KINLOOM_INFOS</source>
        <translation>Kinloom enregistre dans ce dossier les documents qu'il imprime (listes, fiches, livres). Vous pourrez en choisir un autre plus tard dans les préférences.</translation>
    </message>
    <message>
        <source>KLLOC_DOSSIER_IMPRESSIONS_KINLOOM_TITLE</source>
        <translation>Choisissez le dossier des documents imprimés</translation>
    </message>
    <message>
        <source>KLLOC_DOSSIER_IMPRESSIONS_NON_VALIDE_INFOS</source>
        <translation>Kinloom ne peut pas créer ce dossier ni y écrire. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>KLLOC_DOSSIER_IMPRESSIONS_NON_VALIDE_MESSAGE</source>
        <translation>Ce dossier ne peut pas recevoir les documents imprimés.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_AIDE</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_DESCRIPTION</source>
        <translation>Kinloom, un logiciel de généalogie.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_FICHIERS</source>
        <translation>Fichiers familiaux à ouvrir.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_FICHIERS_SYNTAXE</source>
        <translation>[fichiers...]</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_QUITTER_APRES_DEMARRAGE</source>
        <translation>Démarre, affiche la première fenêtre et quitte.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_VERSION</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>KL_LOC_ALERT_SAISIE_EN_COURS</source>
        <translation>Une saisie est en cours. Terminez-la d'abord par OK ou Annuler.</translation>
    </message>
</context>
</TS>
