<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EVENEMENT_SAISIE</source>
        <translation>l’événement</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_AUCUN</source>
        <translation>Aucun média</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_COMMENTAIRE</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_DATE</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_DE</source>
        <translation>%1 – Médias de</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_DIMENSIONS</source>
        <translation>Dimensions :</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_DU</source>
        <translation>%1 – Médias du</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_EVENEMENT_DE</source>
        <translation>de</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_PRECEDENT</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_PRINCIPALE</source>
        <translation>Image principale</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_PRIVE</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_SUIVANT</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_TAILLE</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_TRI_DATE</source>
        <translation>Trier par date</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_TRI_NOM</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_TYPE</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>KLLOC_NOM</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM</source>
        <translation>prénom</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_SAISIE</source>
        <translation>la profession</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_SAISIE</source>
        <translation>la source</translation>
    </message>
    <message>
        <source>KLLOC_UNION_SAISIE</source>
        <translation>l’union</translation>
    </message>
</context>
</TS>
