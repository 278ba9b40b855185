<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_IDENTITE</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_NOM</source>
        <translation>Surname: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_PREFIX</source>
        <translation>Prefix: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_SUFFIXE</source>
        <translation>Suffix: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_PRENOM</source>
        <translation>First names: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_SURNOM</source>
        <translation>Nickname: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_PROFESSION</source>
        <translation>Occupation: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_TITRE</source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE</source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU</source>
        <translation>Place: </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_EVENT_UNION</source>
        <translation>%1 with %2</translation>
    </message>
</context>
</TS>
