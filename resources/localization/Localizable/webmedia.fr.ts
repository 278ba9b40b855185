<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_AJOUT_MEDIA_QUICKLOOK</source>
        <translation>Ajouter des médias…</translation>
    </message>
    <message>
        <source>KLLOC_DETACHE_LE_MEDIA</source>
        <translation>Détacher le média</translation>
    </message>
    <message>
        <source>KLLOC_DETACHE_LE_MEDIA_DE</source>
        <translation>Détacher le média de « %1 »</translation>
    </message>
    <message>
        <source>KLLOC_EXTRAIRE_LE_MEDIA</source>
        <translation>Extraire une copie du média…</translation>
    </message>
    <message>
        <source>KLLOC_LOCALISATION_MEDIA</source>
        <translation>Localiser « %1 »…</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHIER_EXTRAIT</source>
        <translation>Nom de la copie extraite</translation>
    </message>
    <message>
        <source>KLLOC_QUICKLOOK_CAP</source>
        <translation>Coup d’œil</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LE_MEDIA</source>
        <translation>Supprimer « %1 »</translation>
    </message>
    <message>
        <source>KLLOC_REMPLACER_FICHIER_LIE_AU_MEDIA</source>
        <translation>Remplacer le fichier lié au média…</translation>
    </message>
    <message>
        <source>KLLOC_REVELER_FINDER_CAP</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>KLLOC_REVELER_ORIGINAL_FINDER_CAP</source>
        <translation>Afficher l’original dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>KLLOC_URL_NON_VALIDE</source>
        <translation>Cette adresse web n’est pas valide.</translation>
    </message>
</context>
</TS>
