<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DUPLICATE_LIEU_MSG</source>
        <translation>Un autre lieu du fichier a la même ville, le même code lieu, département, région et pays ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EXISTE</source>
        <translation>Ce lieu existe déjà.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_VIDE</source>
        <translation>Le lieu est vide.</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_VIDE_MSG</source>
        <translation>Saisissez au moins une ville, un code lieu, un département, une région ou un pays.</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_CASSE_UTILISATEUR</source>
        <translation>Casse définie par l’utilisateur</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_CODE</source>
        <translation>Code lieu :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_COMPLETER</source>
        <translation>Compléter</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_DEPARTEMENT</source>
        <translation>Département :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_LATITUDE</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_LONGITUDE</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_PAYS</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_RECHERCHE</source>
        <translation>Rechercher un lieu :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_RECHERCHER</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_REGION</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_REMPLACER</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_RESULTATS</source>
        <translation>Lieux trouvés</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_TITRE</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>KLLOC_SAISIELIEU_VILLE</source>
        <translation>Ville :</translation>
    </message>
</context>
</TS>
