<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EVENEMENT_SAISIE</source>
        <translation>the event</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_AUCUN</source>
        <translation>No media</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_COMMENTAIRE</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_DATE</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_DE</source>
        <translation>%1 – Media of</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_DIMENSIONS</source>
        <translation>Dimensions:</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_DU</source>
        <translation>%1 – Media of the</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_EVENEMENT_DE</source>
        <translation>of</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_PRECEDENT</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_PRINCIPALE</source>
        <translation>Principal image</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_PRIVE</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_SUIVANT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_TAILLE</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_TRI_DATE</source>
        <translation>Sort by date</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_TRI_NOM</source>
        <translation>Sort by name</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_SAISIE_TYPE</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>KLLOC_NOM</source>
        <translation>surname</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM</source>
        <translation>first name</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_SAISIE</source>
        <translation>the occupation</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_SAISIE</source>
        <translation>the source</translation>
    </message>
    <message>
        <source>KLLOC_UNION_SAISIE</source>
        <translation>the union</translation>
    </message>
</context>
</TS>
