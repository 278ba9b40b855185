<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_A_ACCENT</source>
        <translation>à</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_CODE</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_COMMENCE_PAR</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_CONTIENT</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_DEPARTEMENT</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_NON_UTILISES</source>
        <translation>Seulement les lieux non utilisés</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_NOUVEAU</source>
        <translation>Nouveau lieu…</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_PAYS</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_RECHERCHE</source>
        <translation>Rechercher un lieu</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_REGION</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>KLLOC_PICKLIEU_VILLE</source>
        <translation>Commune</translation>
    </message>
    <message>
        <source>KLLOC_REFDB_ENTRY_UNKNOWN_INFO</source>
        <translation>Les données de référence ne contiennent pas cette entrée ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_REFDB_UNAVAILABLE</source>
        <translation>Le fichier de référence « %1 » est absent ou endommagé.</translation>
    </message>
    <message>
        <source>KLLOC_REFDB_UNAVAILABLE_INFO</source>
        <translation>Les prénoms, professions et lieux ne peuvent pas être cherchés dans les données de référence tant que Kinloom n’est pas réinstallé.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIEU</source>
        <translation>Voulez-vous supprimer ce lieu ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIEU_MSG</source>
        <translation>Le lieu « %1 » sera retiré de tous les événements qui l’utilisent.</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_PICK_LIEU</source>
        <translation>Choisir le lieu de l'événement : %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_SAISIE_LIEU</source>
        <translation>Nouveau lieu de l'événement : %1</translation>
    </message>
</context>
</TS>
