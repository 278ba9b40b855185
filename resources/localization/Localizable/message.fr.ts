<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_COMMUNICATION_LOGICIEL_FERMER</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>KLLOC_COMMUNICATION_LOGICIEL_NE_PLUS_AFFICHER</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>KLLOC_COMMUNICATION_LOGICIEL_SAVOIR_PLUS</source>
        <translation>En savoir plus</translation>
    </message>
</context>
</TS>
