<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_INDIVIDU_CAP</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDU_PL_CAP</source>
        <translation>Individuals</translation>
    </message>
    <message>
        <source>KLLOC_UNION_CAP</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_NOM_CAP</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_NOM_PL_CAP</source>
        <translation>Surnames</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_CAP</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_PL_CAP</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_CAP</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_PL_CAP</source>
        <translation>Occupations</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_CAP</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_PL_CAP</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_CAP</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_PL_CAP</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CAP</source>
        <translation>Media file</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_PL_CAP</source>
        <translation>Media files</translation>
    </message>
    <message>
        <source>KLLOC_PARENTS_NOCHILD_CAP</source>
        <translation>No child</translation>
    </message>
</context>
</TS>
