<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CONJOINT_CAP</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_UNION</source>
        <translation>Union with %1</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_UNION_NO_CONJOINT</source>
        <translation>Union (type the spouse's surname)</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_CHOISIR</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_CREER</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_EXISTANTS</source>
        <translation>Persons of the file</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_NOUVEAU</source>
        <translation>New person</translation>
    </message>
    <message>
        <source>KLLOC_NEWINDI_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_AJOUTER_LIEN_INDI</source>
        <translation>Person to link with %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_CONJOINT</source>
        <translation>Spouse of %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_ENFANT_DEUX_PARENTS</source>
        <translation>Child of %1 and %2</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_ENFANT_UN_PARENT</source>
        <translation>Child of %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_MERE</source>
        <translation>Mother of %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_NEW_INDI</source>
        <translation>New person</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_PERE</source>
        <translation>Father of %1</translation>
    </message>
</context>
</TS>
