<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CARTE_CREDIT</source>
        <translation>Données cartographiques : Digital Chart of the World (DCW-GMT, équipe GMT), GNU LGPL 3 ou ultérieure.</translation>
    </message>
</context>
</TS>
