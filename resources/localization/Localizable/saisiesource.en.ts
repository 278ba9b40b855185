<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_CREATE_EMAIL</source>
        <translation>Write an e-mail</translation>
    </message>
    <message>
        <source>KLLOC_DUPLICATE_SOURCE_MSG</source>
        <translation>Another source of the file has the same values. Change one of them, or cite that source instead.</translation>
    </message>
    <message>
        <source>KLLOC_OPEN_URL</source>
        <translation>Open the web address</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_APERCU</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_ARCHIVAGE</source>
        <translation>Filed as:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_AUTEUR</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_CERTITUDE</source>
        <translation>Certainty:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_CITATION</source>
        <translation>Citation:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_COTE</source>
        <translation>Call number:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_DATE</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_DEPOT</source>
        <translation>Repository:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_DOCUMENT</source>
        <translation>Document:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_EMAIL</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_FENETRE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_AJOUTER</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_MODIFIER</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_PRINCIPAL</source>
        <translation>Main image</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_PRIVE</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_MEDIA_SUPPRIMER</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_NATURE</source>
        <translation>Medium:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_NOTE_PRIVEE</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_PRIVEE</source>
        <translation>Private source</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TAB_HORIZONTAL</source>
        <translation>One above the other</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TAB_VERTICAL</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TITRE</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TRANSCRIPTION</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_TYPE</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_URL</source>
        <translation>Web address:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_ZOOM</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIESOURCE_ZOOM_100</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_EXISTE</source>
        <translation>This source already exists.</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_VIDE</source>
        <translation>The source is empty.</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_VIDE_MSG</source>
        <translation>Fill in at least one of its texts: title, document, repository, call number, author, date, e-mail, web address or filing.</translation>
    </message>
</context>
</TS>
