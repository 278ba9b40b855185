<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_COMPLET</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_PERSONNALISER</source>
        <translation>Personnaliser…</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_PERSONNEL</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_PROMPT</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>KLLOC_OPTION_AFFICHAGE_SIMPLE</source>
        <translation>Simple</translation>
    </message>
</context>
</TS>
