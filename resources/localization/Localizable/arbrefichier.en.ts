<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_ALERT_ANCIENNE_VERSION_MESS</source>
        <translation>This tree file was made by a test version of the program and cannot be opened by this version.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FICHIER_ILLISIBLE</source>
        <translation>This tree file cannot be read: it is damaged or is not a tree file.</translation>
    </message>
</context>
</TS>
