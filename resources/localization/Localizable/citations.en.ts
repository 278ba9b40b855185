<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PICKSOURCE_AUTEUR</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_COMMENCE_PAR</source>
        <translation>Begins with</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_CONTIENT</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_COTE</source>
        <translation>Call number</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_DOCUMENT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_MEDIA</source>
        <translation>Sources with media</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_NON_UTILISEES</source>
        <translation>Unused sources only</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_NOTE</source>
        <translation>Sources with a transcription note</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_NOUVELLE</source>
        <translation>New source…</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_OK</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_RECHERCHE</source>
        <translation>Search the sources</translation>
    </message>
    <message>
        <source>KLLOC_PICKSOURCE_TITRE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIENSOURCE_INFO</source>
        <translation>The citation of this source is removed from the event “%1” of %2. The source itself stays in the file.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_LIENSOURCE_MESS</source>
        <translation>Remove this source citation?</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_AJOUTER</source>
        <translation>Cite a source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_CITATION</source>
        <translation>Citation (page, entry…)</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_COL_CITATION</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_COL_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_MODIFIER</source>
        <translation>Edit the source</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_SUPPRIMER</source>
        <translation>Remove the citation</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_PICK_SOURCE</source>
        <translation>Source for the event “%1” of %2</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIENSOURCE_INFO</source>
        <translation>The event “%1” of %2 already cites this source: edit its citation instead.</translation>
    </message>
    <message>
        <source>KLLOC_USED_LIENSOURCE_MESS</source>
        <translation>This source is already cited</translation>
    </message>
</context>
</TS>
