<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_INFOSUNION_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_DATE</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_EVENEMENT</source>
        <translation>Event:</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_LIEU</source>
        <translation>Place:</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_TITRE</source>
        <translation>Union information</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_TYPE_UNION</source>
        <translation>Union type:</translation>
    </message>
</context>
</TS>
