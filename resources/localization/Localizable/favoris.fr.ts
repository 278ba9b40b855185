<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALETTESFAVORIS_BTN_AJOUTER</source>
        <translation>Ajouter la personne centrale aux favoris</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESFAVORIS_BTN_SEPARATEUR</source>
        <translation>Ajouter un séparateur</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESFAVORIS_BTN_SEPARATEUR_TITRE</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESFAVORIS_BTN_SUPPRIMER</source>
        <translation>Retirer le favori sélectionné</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESFAVORIS_SEPARATEUR</source>
        <translation>Séparateur</translation>
    </message>
</context>
</TS>
