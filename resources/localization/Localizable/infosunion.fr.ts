<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_INFOSUNION_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_DATE</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_EVENEMENT</source>
        <translation>Événement :</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_LIEU</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_TITRE</source>
        <translation>Informations sur l'union</translation>
    </message>
    <message>
        <source>KLLOC_INFOSUNION_TYPE_UNION</source>
        <translation>Type d'union :</translation>
    </message>
</context>
</TS>
