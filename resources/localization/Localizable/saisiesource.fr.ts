<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CREATE_EMAIL</source>
        <translation>Écrire un e-mail</translation>
    </message>
    <message>
        <source>KLLOC_DUPLICATE_SOURCE_MSG</source>
        <translation>Une autre source du fichier a les mêmes valeurs. Modifiez-en une, ou citez plutôt cette source.</translation>
    </message>
    <message>
        <source>KLLOC_OPEN_URL</source>
        <translation>Ouvrir l’adresse web</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_APERCU</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_ARCHIVAGE</source>
        <translation>Archivage :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_AUTEUR</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_CERTITUDE</source>
        <translation>Certitude :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_CITATION</source>
        <translation>Citation :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_COTE</source>
        <translation>Cote :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_DATE</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_DEPOT</source>
        <translation>Dépôt :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_DOCUMENT</source>
        <translation>Document :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_EMAIL</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_FENETRE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_AJOUTER</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_MODIFIER</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_PRINCIPAL</source>
        <translation>Image principale</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_PRIVE</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_SUPPRIMER</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_NATURE</source>
        <translation>Nature :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_NOTE_PRIVEE</source>
        <translation>Privée</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_PRIVEE</source>
        <translation>Source privée</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TAB_HORIZONTAL</source>
        <translation>L’un sous l’autre</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TAB_VERTICAL</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TITRE</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TRANSCRIPTION</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TYPE</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_URL</source>
        <translation>Adresse web :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_ZOOM</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_ZOOM_100</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_EXISTE</source>
        <translation>Cette source existe déjà.</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_VIDE</source>
        <translation>La source est vide.</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_VIDE_MSG</source>
        <translation>Remplissez au moins un de ses textes : titre, document, dépôt, cote, auteur, date, e-mail, adresse web ou archivage.</translation>
    </message>
</context>
</TS>
