<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DATABASE_FICHIER_ILLISIBLE</source>
        <translation>This file is not a Kinloom family file, or it is damaged. The file has not been changed.</translation>
    </message>
    <message>
        <source>KLLOC_DATABASE_FICHIER_PAS_FAMILLE</source>
        <translation>This database is not a Kinloom family file: it has no family-file settings. The file has not been changed.</translation>
    </message>
    <message>
        <source>KLLOC_DATABASE_FICHIER_VIDE</source>
        <translation>The database of this family file is empty, so there is nothing to open. The file has not been changed.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ERREUR</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ERREUR_QUITTE</source>
        <translation>The family file was not saved</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_ERREUR_QUITTE_MESS</source>
        <translation>The working copy of the family file is empty, so it was not copied over your family file. Your last saved version is kept.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE</source>
        <translation>“%1” was made by a newer version of Kinloom. Update Kinloom to open it.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_DEJA_OUVERT</source>
        <translation>“%1” is already open in another Kinloom window</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_DEJA_OUVERT_MESS</source>
        <translation>This family file is open in another Kinloom program. Close it there before opening it here. Nothing has been changed.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_ENDOMMAGE</source>
        <translation>“%1” is damaged</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_ENDOMMAGE_MESS</source>
        <translation>Kinloom found damage in this family file. To keep what it still holds, the file will not be saved over: use Save As to save what can be read under another name.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ</source>
        <translation>Updating the family file…</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_DATE_EVENT</source>
        <translation>Correcting event dates: %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_DATE_MODIF</source>
        <translation>Correcting modification dates: %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_ECHEC</source>
        <translation>The family file “%1” was made by an older version of Kinloom (file version %2) and could not be brought up to date. The file has not been changed; a copy of it is kept beside it.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_EVENEMENTS</source>
        <translation>Updating events: %1 of %2</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_INDIVIDUS</source>
        <translation>Updating individuals: %1 of %2</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_LOCALISATION_LIEU</source>
        <translation>Locating places: %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_MEDIAS_BUNDLE</source>
        <translation>Making media thumbnails: %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_NOMS_MEDIAS_BUNDLE</source>
        <translation>Updating media names: %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_PROFESSIONS_US</source>
        <translation>Updating professions: %1</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_FICHIER_MAJ_UNIONS</source>
        <translation>Updating unions: %1 of %2</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_REMPLACE_BASE_ERREUR</source>
        <translation>You cannot save over a family file that is open in Kinloom. Close it first, or choose another name.</translation>
    </message>
    <message>
        <source>KLLOC_KINLOOM_REMPLACE_BASE_MESS</source>
        <translation>This family file is open</translation>
    </message>
    <message>
        <source>KLLOC_NOM_PAR_DEFAUT</source>
        <translation>UNKNOWN</translation>
    </message>
    <message>
        <source>KLLOC_RECORD_DELETED_INFO</source>
        <translation>This record was deleted meanwhile, so the change was not saved. Reopen the record to see the file as it is.</translation>
    </message>
    <message>
        <source>KLLOC_RECORD_SAVE_FAILED</source>
        <translation>The change could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_RECORD_SAVE_FAILED_INFO</source>
        <translation>The family file refused the change; the previous value is back.</translation>
    </message>
    <message>
        <source>KLLOC_REQUESTER_SANS_CONNEXION</source>
        <translation>The search cannot run: the requester has no open connection to the family file.</translation>
    </message>
    <message>
        <source>KLLOC_SANS_NOM</source>
        <translation>[no surname]</translation>
    </message>
    <message>
        <source>KLOC_KINLOOM_FICHIER_ERREUR</source>
        <translation>The file could not be written. The previous version of the file is kept.</translation>
    </message>
    <message>
        <source>KLOC_KINLOOM_FICHIER_OPEN_FAIL</source>
        <translation>Kinloom could not read this family file. The file has not been changed.</translation>
    </message>
    <message>
        <source>KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER</source>
        <translation>The family file cannot be opened</translation>
    </message>
</context>
</TS>
