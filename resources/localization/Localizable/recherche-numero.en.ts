<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_RECHERCHENUM</source>
        <translation>No person has a user number beginning with this text.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_RECHERCHENUMSOSA</source>
        <translation>No person has this Sosa number. Type a whole number greater than 0.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_RECHERCHENUM_ERREUR</source>
        <translation>The family file could not be searched.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_TITRE_RECHERCHENUM</source>
        <translation>No person found</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHENUM_LABEL_NUMERO</source>
        <translation>Number begins with:</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHENUM_LABEL_SOSA</source>
        <translation>Sosa number:</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHENUM_ONGLET_NUMERO</source>
        <translation>User number</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHENUM_ONGLET_SOSA</source>
        <translation>Sosa number</translation>
    </message>
</context>
</TS>
