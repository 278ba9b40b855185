<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_SAISIEPARENTE_RUBRIQUES_MASQUEES</source>
        <translation>Afficher les rubriques masquées qui contiennent des données</translation>
    </message>
</context>
</TS>
