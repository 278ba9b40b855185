<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_APPDB_IRREPARABLE</source>
        <translation>La base des réglages de Kinloom est endommagée et n’a pas pu être remplacée.</translation>
    </message>
    <message>
        <source>KLLOC_APPDB_IRREPARABLE_INFO</source>
        <translation>Kinloom fonctionnera sans ses réglages enregistrés. Vos fichiers de famille ne sont pas touchés. Vérifiez que le dossier « %1 » est accessible en écriture, puis relancez Kinloom.</translation>
    </message>
    <message>
        <source>KLLOC_APPDB_REMPLACEE</source>
        <translation>La base des réglages de Kinloom était endommagée ; elle a été remplacée.</translation>
    </message>
    <message>
        <source>KLLOC_APPDB_REMPLACEE_INFO</source>
        <translation>La disposition des palettes, les options d’affichage, les options des arbres et les exceptions de capitalisation reprennent leurs valeurs par défaut. Vos fichiers de famille ne sont pas touchés. La base endommagée a été conservée sous le nom « %1 ».</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRESSION_PREFERENCES</source>
        <translation>Les préférences de Kinloom ont été remises à leurs valeurs par défaut.</translation>
    </message>
</context>
</TS>
