<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CONTINUER_CAP</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>KLLOC_MENU_CREER_FICHE</source>
        <translation>Nouvelle fiche…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_CREER_LIVRE</source>
        <translation>Nouveau livre de famille…</translation>
    </message>
    <message>
        <source>KLLOC_NE_PLUS_AFFICHER</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
</context>
</TS>
