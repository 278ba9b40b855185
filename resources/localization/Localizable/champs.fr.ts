<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CHAMPS_UTIL_FERMER</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_INTITULE</source>
        <translation>Intitulé</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_TAG</source>
        <translation>Balise GEDCOM</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_TAG_AUCUN</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_DEFINIR</source>
        <translation>Définir les champs…</translation>
    </message>
    <message>
        <source>KLLOC_CHAMPS_UTIL_TITRE</source>
        <translation>Champs utilisateur</translation>
    </message>
    <message>
        <source>KLLOC_CHAMP_NUMERO</source>
        <translation>Champ %1</translation>
    </message>
</context>
</TS>
