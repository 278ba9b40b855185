<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALMEDIAS_AJOUTER</source>
        <translation>Add a media file</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_AJOUT_ECHEC</source>
        <translation>The media file could not be added.</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_COMMENCE_PAR</source>
        <translation>Begins with</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_CRITERE</source>
        <translation>Which media are listed</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_DERNIERS</source>
        <translation>Last used</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_DICO</source>
        <translation>Open the media dictionary</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_EFFACER</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_GRILLE</source>
        <translation>Show thumbnails</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_LISTE</source>
        <translation>Show the list</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_MANQUANTS</source>
        <translation>Missing files</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_MODIFIER</source>
        <translation>Edit the media</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_NON_UTILISES</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_PERSONNE</source>
        <translation>Centre person's</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_PRIVES</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_RECHERCHE</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_SUPPRESSION_ECHEC</source>
        <translation>The media could not be deleted.</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_SUPPRIMER</source>
        <translation>Delete the media</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_TOUS</source>
        <translation>All media</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_TRI</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_TRI_DATE</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_TRI_NOM</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>KLLOC_PALMEDIAS_ZOOM</source>
        <translation>Thumbnail size</translation>
    </message>
</context>
</TS>
