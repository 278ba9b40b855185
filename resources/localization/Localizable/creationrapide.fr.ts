<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_CREATION</source>
        <translation>La nouvelle personne ne s'accorde pas avec les dates de la famille. Cliquez pour contrôler la cohérence.</translation>
    </message>
</context>
</TS>
