<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EVENTS_TITRE_SURCHARGE</source>
        <translation>Type et intitulé de « %1 »</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_AFFICHER</source>
        <translation>Dans les menus</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_INTITULE</source>
        <translation>Type ou intitulé</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_MODIFIER</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>KLLOC_GESTION_EVENEMENTS_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE</source>
        <translation>Quel que soit l'intitulé</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_AFFICHER_DANS_MENUS</source>
        <translation>Afficher dans les menus d'événements</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_INTITULE</source>
        <translation>Intitulé :</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_SURCHARGE_TYPE</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>KLLOC_TYPES_EVENEMENTS_ERREUR_ENREGISTREMENT</source>
        <translation>Les types d'événements n'ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_MAJEURS</source>
        <translation>Événements principaux</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_MINEURS_UNUSED</source>
        <translation>Autres événements</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_MINEURS_USED</source>
        <translation>Événements utilisés</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_PERSONNALISER</source>
        <translation>Personnaliser la liste…</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_PERSONNALISER_INDI_TITLE</source>
        <translation>Types d'événements individuels</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_PERSONNALISER_UNION_TITLE</source>
        <translation>Types d'événements familiaux</translation>
    </message>
    <message>
        <source>KL_LOC_EVENEMENTS_POSSIBLES</source>
        <translation>Événements possibles</translation>
    </message>
</context>
</TS>
