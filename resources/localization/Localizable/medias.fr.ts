<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ABREVIATION_KILO_OCTET</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>KLLOC_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_DETACHELINK_MEDIA_INFO</source>
        <translation>Le média « %1 » et son fichier restent dans le fichier de famille.</translation>
    </message>
    <message>
        <source>KLLOC_DETACHELINK_MEDIA_MESS</source>
        <translation>Voulez-vous détacher ce média de la fiche ?</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CHOISIR</source>
        <translation>Choisissez les fichiers de médias à ajouter</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_CHOISIR_FICHIER_POUR_REMPLACER</source>
        <translation>Choisissez le fichier qui remplace ce média</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_NO_FIND</source>
        <translation>(introuvable)</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_MEDIA_INFO</source>
        <translation>Le média « %1 » sera supprimé du fichier familial, avec ses liens. Son fichier reste dans le paquet.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_MEDIA_MESS</source>
        <translation>Supprimer ce média ?</translation>
    </message>
</context>
</TS>
