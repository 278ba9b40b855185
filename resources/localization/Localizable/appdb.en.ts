<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_APPDB_IRREPARABLE</source>
        <translation>Kinloom’s settings database is damaged and could not be replaced.</translation>
    </message>
    <message>
        <source>KLLOC_APPDB_IRREPARABLE_INFO</source>
        <translation>Kinloom will run without its saved settings. Your family files are not affected. Check that the folder “%1” can be written to, then start Kinloom again.</translation>
    </message>
    <message>
        <source>KLLOC_APPDB_REMPLACEE</source>
        <translation>Kinloom’s settings database was damaged and has been replaced.</translation>
    </message>
    <message>
        <source>KLLOC_APPDB_REMPLACEE_INFO</source>
        <translation>Palette layouts, display options, tree options and capitalisation exceptions are back to their defaults. Your family files are not affected. The damaged database was kept as “%1”.</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES</source>
        <translation>Kinloom’s preferences have been reset to their defaults.</translation>
    </message>
</context>
</TS>
