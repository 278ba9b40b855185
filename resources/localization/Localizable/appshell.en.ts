<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FILTRE_FICHIERS_OUVRABLES</source>
        <translation>Kinloom, GEDCOM and tree files</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_FICHIER_KINLOOM</source>
        <translation>Kinloom family files</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_TOUS_FICHIERS</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_MAJ_OLD_FILE</source>
        <translation>This file must be converted into a new Kinloom family file. Choose the name and the place of the new family file.</translation>
    </message>
    <message>
        <source>KLLOC_LIGNE_COMMANDE_RESET_PREFERENCES</source>
        <translation>Asks to delete the preferences and the application database before starting.</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_MEDIAS_TITLE</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHER_KINLOOM_ALREADY_OPEN</source>
        <translation>The family file “%1” is open: it cannot be replaced.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHIER_CONVERTI</source>
        <translation>Name of the converted family file</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHIER_KINLOOM</source>
        <translation>Name a new Kinloom family file</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACEMENT_FICHIER_IMPOSSIBLE</source>
        <translation>“%1” cannot be replaced.</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_CONVERSION_INFO</source>
        <translation>The family file there, with its media folder, is replaced by the converted file once the conversion is complete; until then it stays as it is.</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_INFO</source>
        <translation>The family file there is deleted with its media folder, and a new empty family file takes its place.</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_REMPLACER</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES_GARDER</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES_INFO</source>
        <translation>Every setting goes back to its default value, and the application database (palette layouts, entry options, tree options, capitalisation lists) is replaced by a fresh one. Your family files are not touched.</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES_QUESTION</source>
        <translation>Delete the preferences of Kinloom?</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES_SUPPRIMER</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>KL_LOC_ALERT_FICHIER_KINLOOM_PC</source>
        <translation>The file “%1” was made by the PC edition of Kinloom and cannot be opened here.</translation>
    </message>
    <message>
        <source>KL_LOC_DEV_EN_COURS</source>
        <translation>This command is still being developed and will come in a later version of Kinloom.</translation>
    </message>
</context>
</TS>
