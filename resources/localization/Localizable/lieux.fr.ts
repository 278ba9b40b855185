<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LIEU</source>
        <translation>lieu</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_PL</source>
        <translation>lieux</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_AJOUTER</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_CARTE</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_CARTE_AIDE</source>
        <translation>Rechercher le lieu sélectionné sur le web</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_DICO</source>
        <translation>Ouvrir le dictionnaire des lieux sur le lieu sélectionné</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_EFFACER</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_INDI_CENTRAL</source>
        <translation>Lieux de la personne centrale</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_MODIFIER</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_MODIFIER_AIDE</source>
        <translation>Modifier le lieu sélectionné</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_NON_UTILISES</source>
        <translation>Lieux non utilisés</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_RECHERCHE</source>
        <translation>Rechercher un lieu</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_SUPPRIMER</source>
        <translation>Supprimer le lieu sélectionné (seulement si aucun événement ne l'utilise)</translation>
    </message>
    <message>
        <source>KLLOC_PALETTE_LIEUX_TOUS</source>
        <translation>Tous les lieux</translation>
    </message>
</context>
</TS>
