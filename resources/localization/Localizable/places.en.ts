<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_A_ACCENT</source>
        <translation>in</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_CODE</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_COMMENCE_PAR</source>
        <translation>Begins with</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_CONTIENT</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_DEPARTEMENT</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_NON_UTILISES</source>
        <translation>Only unused places</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_NOUVEAU</source>
        <translation>New place…</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_PAYS</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_RECHERCHE</source>
        <translation>Search places</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_REGION</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_VILLE</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>KLLOC_REFDB_ENTRY_UNKNOWN_INFO</source>
        <translation>The reference data hold no such entry; nothing was saved.</translation>
    </message>
    <message>
        <source>KLLOC_REFDB_UNAVAILABLE</source>
        <translation>The reference file “%1” is missing or damaged.</translation>
    </message>
    <message>
        <source>KLLOC_REFDB_UNAVAILABLE_INFO</source>
        <translation>First names, professions and places cannot be looked up in the reference data until Kinloom is installed again.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIEU</source>
        <translation>Do you want to delete this place?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIEU_MSG</source>
        <translation>The place “%1” will be removed from every event that uses it.</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_PICK_LIEU</source>
        <translation>Choose the place of the event: %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_SAISIE_LIEU</source>
        <translation>New place for the event: %1</translation>
    </message>
</context>
</TS>
