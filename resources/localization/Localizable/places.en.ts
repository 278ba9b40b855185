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
</context>
</TS>
