<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FLASHUNION_AGE_ELLE</source>
        <translation>Âge de l'épouse</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_AGE_LUI</source>
        <translation>Âge de l'époux</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_PRIVE</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_QZ_LIEU_TIP</source>
        <translation>Rechercher la commune sur le web</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_AUCUN</source>
        <translation>Non précisé</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_DIVORCES</source>
        <translation>Divorcés</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_EN_COURS</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_SEPARES</source>
        <translation>Séparés</translation>
    </message>
    <message>
        <source>KLLOC_FLASHUNION_STATUT_VEUVAGE</source>
        <translation>Veuvage</translation>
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
