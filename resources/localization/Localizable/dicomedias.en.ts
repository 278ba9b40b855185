<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DICO_MEDIAS</source>
        <translation>Media dictionary</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_AJOUTER</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_AUTRES</source>
        <translation>Other files</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_COLONNE_NOM</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_COLONNE_TYPE</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_COLONNE_UTILISATEUR</source>
        <translation>Used by</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_COMMENTAIRE</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_DIMENSIONS</source>
        <translation>Pixels:</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_FICHIERS_MANQUANTS</source>
        <translation>Files not found</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_GRILLE</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_IMAGES</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_LISTE</source>
        <translation>List</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_NON_UTILISE</source>
        <translation>Used by no record</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_NOTE_PRIVEE</source>
        <translation>Private comment</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_PRIVES</source>
        <translation>Private media</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_SONS</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TAILLE</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TOUS</source>
        <translation>All media</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TOUS_FICHIERS</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TRI_DATE</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TRI_NOM</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_TYPE</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_EVENEMENT</source>
        <translation>Used by an event</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_INDIVIDU</source>
        <translation>Used by a person</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_LIEU</source>
        <translation>Used by a place</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_NOM</source>
        <translation>Used by a surname</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_PRENOM</source>
        <translation>Used by a first name</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_SOURCE</source>
        <translation>Used by a source</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_UTILISE_UNION</source>
        <translation>Used by a union</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MEDIAS_VIDEOS</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>KLLOC_ET</source>
        <translation>and</translation>
    </message>
    <message>
        <source>KLLOC_EVENEMENT_CAP</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_COLONNE_INDIVIDU_PRENOM</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA</source>
        <translation>media</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_ECHEC_RECHERCHE</source>
        <translation>The media could not be searched</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_ECHEC_RECHERCHE_MSG</source>
        <translation>The family file could not be read; nothing was changed.</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_FICHIERS_REFUSES</source>
        <translation>The family file refused these files, which were not added:
%1</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_NOMBRE_UTILISATIONS</source>
        <translation>%1 use of “%2”</translation>
    </message>
    <message>
        <source>KLLOC_MEDIAS_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>%1 uses of “%2”</translation>
    </message>
    <message>
        <source>KLLOC_MEDIA_PL</source>
        <translation>media</translation>
    </message>
</context>
</TS>
