<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_COMPLETION_LIEUX_BASE</source>
        <translation>Communes de la base</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_LIEUX_FICHIER</source>
        <translation>Lieux du fichier</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_PRENOMS_BASE</source>
        <translation>Autres prénoms</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_PRENOMS_FICHIER</source>
        <translation>Prénoms du fichier</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_PROFESSIONS_BASE</source>
        <translation>Autres professions</translation>
    </message>
    <message>
        <source>KLLOC_COMPLETION_PROFESSIONS_FICHIER</source>
        <translation>Professions du fichier</translation>
    </message>
    <message>
        <source>KLLOC_NOUVEAU_LIEU_3PTS</source>
        <translation>Nouveau lieu…</translation>
    </message>
</context>
</TS>
