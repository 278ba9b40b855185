<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_4G_A3</source>
        <translation>4 générations, A3</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_4G_A4</source>
        <translation>4 générations, A4</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_5G_A2</source>
        <translation>5 générations, A2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_5G_A4</source>
        <translation>5 générations, A4</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_6G_A2</source>
        <translation>6 générations, A2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_6G_A3</source>
        <translation>6 générations, A3</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_7G_A2</source>
        <translation>7 générations, A2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_8G_A2</source>
        <translation>8 générations, A2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EVENTAIL_DEMI</source>
        <translation>Demi-éventail</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_EVENTAIL_PARCHEMIN</source>
        <translation>Éventail parchemin</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FRENE</source>
        <translation>Frêne</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_OLIVIER</source>
        <translation>Olivier</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_CLASSIQUE</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_MODERNE</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_THEME_PARCHEMIN</source>
        <translation>Parchemin</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_TRAVAIL_SOBRE</source>
        <translation>Arbre de travail sobre</translation>
    </message>
</context>
</TS>
