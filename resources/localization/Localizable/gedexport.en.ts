<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_AUTEUR_INCONNU</source>
        <translation>Unknown submitter</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_CARACTERE_ABSENT</source>
        <translation>The character “%1” cannot be written in %2.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_COPIE_MEDIAS</source>
        <translation>Copying the media…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ENCODAGE_UTF8</source>
        <translation>The GEDCOM file has been written in UTF-8.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_EN_COURS</source>
        <translation>Exporting the GEDCOM file…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ERR_WRITE</source>
        <translation>The GEDCOM file “%1” could not be written.</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_CONFIDENTIEL</source>
        <translation>Confidential</translation>
    </message>
</context>
</TS>
