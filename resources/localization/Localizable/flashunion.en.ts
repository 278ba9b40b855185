<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FLASHUNION_AGE_ELLE</source>
        <translation>Wife's age</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_AGE_LUI</source>
        <translation>Husband's age</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_PRIVE</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_QZ_LIEU_TIP</source>
        <translation>Look the town up on the web</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_AUCUN</source>
        <translation>Not stated</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_DIVORCES</source>
        <translation>Divorced</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_EN_COURS</source>
        <translation>Ongoing</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_SEPARES</source>
        <translation>Separated</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_VEUVAGE</source>
        <translation>Ended by death</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_TITRE</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_TYPE</source>
        <translation>Type</translation>
    </message>
</context>
</TS>
