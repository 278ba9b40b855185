<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ANALYSE_GEDCOM</source>
        <translation>Reading the GEDCOM file…</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_INVALIDE</source>
        <translation>This file is not a valid GEDCOM file: it cannot be imported.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOCATE_MEDIA</source>
        <translation>Some media files of this family file cannot be found. Do you want to look for them in a folder of your choice?</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM</source>
        <translation>GEDCOM import</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ANSEL</source>
        <translation>Converting the ANSEL characters…</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ARRET</source>
        <translation>Stopping the import…</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ARRET_MEDIAS</source>
        <translation>Stopping the copy of the media files…</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_AVANCEMENT</source>
        <translation>Persons: %1 of %2   Unions: %3 of %4   Sources: %5 of %6</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_CODE</source>
        <translation>Place code</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_DEPARTEMENT</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_IGNORER</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_PAYS</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_REGION</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_SUBDIVISION</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_VILLE</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_COPIER_MEDIAS</source>
        <translation>Copy the files found into the family file?
%1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_COPIE_MEDIAS</source>
        <translation>Copying the media files into the family file…</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_DECODAGE</source>
        <translation>Character set read: %1.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ECHEC</source>
        <translation>The import failed; the family file was left as it was.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_EXEMPLE</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_LANCER</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_LIGNES_IGNOREES</source>
        <translation>Lines of the file not imported: %1. The import log lists them.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_MEDIA_MANQUANT</source>
        <translation>Missing: %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_MEDIA_REFUSE</source>
        <translation>Refused: %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_MEDIA_TROUVE</source>
        <translation>Found: %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_OPERATION</source>
        <translation>The import is finished. Places with coordinates: %1.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ORDRE_LIEUX</source>
        <translation>Order of the parts of the places</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_PRENOMS</source>
        <translation>Quotes in first names:</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_PRENOM_GARDER</source>
        <translation>Keep them in the first name</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_PRENOM_SURNOM</source>
        <translation>The quoted part is the nickname</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_TOTAUX</source>
        <translation>Persons: %1   Unions: %2   Sources: %3</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_VOIR_JOURNAL</source>
        <translation>Show the Log</translation>
    </message>
</context>
</TS>
