<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_FILTRE_SELECTION_PATRONYME</source>
        <translation>Choisir un patronyme</translation>
    </message>
</context>
</TS>
