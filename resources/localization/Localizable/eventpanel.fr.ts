<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DOUBLON_EVENT_INFO</source>
        <translation>Voulez-vous quand même en ajouter un autre ?</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_EVENT_MESS</source>
        <translation>Cette personne a déjà un événement « %1 ».</translation>
    </message>
    <message>
        <source>KLLOC_DOUBLON_EVENT_MESS_UNION</source>
        <translation>Cette union a déjà un événement « %1 ».</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_ALERT_PAS_INTERNET</source>
        <translation>La carte ne peut pas être affichée : ses données cartographiques sont absentes.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_GEOLOCALISER</source>
        <translation>Géolocaliser le lieu</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_EVENT_INFO</source>
        <translation>Ses témoins, citations, liens de médias et sa note sont supprimés avec lui.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_EVENT_MESS</source>
        <translation>Voulez-vous supprimer cet événement ?</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ADD_INDI</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ADD_INDI_TIP</source>
        <translation>Ajouter un événement de la personne</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ADD_UNION</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ADD_UNION_TIP</source>
        <translation>Ajouter un événement de l'union sélectionnée</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_AGE_ACTE</source>
        <translation>Âge sur l'acte</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_CAUSE</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_COL_AGE</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_COL_DATE</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_COL_EVENEMENT</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_HEURE</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_LIEU</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_LISTE_VIDE</source>
        <translation>Aucun événement : ajoutez-en un avec les boutons ci-dessous.</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_CARTE</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_DETAILS</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_MEDIAS</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_ONGLET_TEMOINS</source>
        <translation>Témoins</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_OUVRIR_NOTE</source>
        <translation>Ouvrir la note de l'événement</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_RECHERCHE_ACTE</source>
        <translation>Acte</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_REMOVE_TIP</source>
        <translation>Supprimer l'événement sélectionné</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_SUBDIVISION</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_SAISIE_EVENT_TITRE_LISTE</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KL_LOC_EVENT_UNION_AVEC</source>
        <translation>Union %1 avec %2</translation>
    </message>
</context>
</TS>
