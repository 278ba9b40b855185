<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_REMOVE_LIEN_INDI_INFO</source>
        <translation>Le lien entre %1 et %2 sera supprimé.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIEN_INDI_MESS</source>
        <translation>Supprimer ce lien entre personnes ?</translation>
    </message>
</context>
</TS>
