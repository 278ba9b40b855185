<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ENREGISTRER_KINLOOM_IMPOSSIBLE</source>
        <translation>The family file cannot be saved.</translation>
    </message>
    <message>
        <source>KLLOC_ENREGISTRER_KINLOOM_IMPOSSIBLE_FREESIZE</source>
        <translation>There is not enough free space on the chosen disk for a copy of the family file.</translation>
    </message>
    <message>
        <source>KLLOC_ENREGISTRER_MEDIAS_IMPOSSIBLE</source>
        <translation>The media of the family file could not be copied into the new file; nothing was saved.</translation>
    </message>
    <message>
        <source>KLLOC_ENREGISTRER_SOUS_BOUTON</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>KLLOC_ENREGISTRER_SOUS_TITRE</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ENREGISTREMENT</source>
        <translation>Do you want to save the changes made to the family file “%1”?</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ENREGISTREMENT_AIDE</source>
        <translation>If you do not save, your changes since the last save will be lost.</translation>
    </message>
    <message>
        <source>KLLOC_MSG_SYSTEME_RETOUR_OLD_VERSION</source>
        <translation>Every change made since the last save will be lost.</translation>
    </message>
    <message>
        <source>KLLOC_NON_CAP</source>
        <translation>No</translation>
    </message>
    <message>
        <source>KLLOC_OUI_CAP</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>KLLOC_OUVERTURE_FICHIER</source>
        <translation>Opening the family file…</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_KINLOOM_ENREGISTRER_INFO</source>
        <translation>The family file there is replaced by this one, database and media folders alike.</translation>
    </message>
    <message>
        <source>KLLOC_REVENIR</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>KLLOC_REVERT_IMPOSSIBLE</source>
        <translation>The saved version of the family file could not be opened; your work stays as it was.</translation>
    </message>
    <message>
        <source>KLLOC_SAUVEGARDE_AUTO_MESSAGE</source>
        <translation>The automatic save will write your changes into %1.</translation>
    </message>
    <message>
        <source>KLLOC_SAUVEGARDE_AUTO_TITLE</source>
        <translation>Save the family file “%1” now?</translation>
    </message>
    <message>
        <source>KLLOC_SAUVEGARDE_FICHIER</source>
        <translation>Saving the family file…</translation>
    </message>
    <message>
        <source>KLLOC_TITLE_SYSTEME_RETOUR_OLD_VERSION</source>
        <translation>Revert “%1” to its last saved version?</translation>
    </message>
</context>
</TS>
