<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DICOSOURCES_COL_AUTEUR</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_COL_COTE</source>
        <translation>Call number</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_COL_DOCUMENT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_COL_PRIVEE</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_COL_TITRE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_USES_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_USES_EVENT</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>KLLOC_DICOSOURCES_USES_OWNER</source>
        <translation>Of</translation>
    </message>
    <message>
        <source>KLLOC_DICO_SOURCES</source>
        <translation>Source dictionary</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_SOURCE_MSG</source>
        <translation>Every source is cited: there is nothing to delete.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_SOURCE_MSG</source>
        <translation>The %1 sources that nothing cites will be deleted. This cannot be undone.</translation>
    </message>
    <message>
        <source>KLLOC_SOURCES_REMPLACEMENT_PAR_SOURCE</source>
        <translation>Replace the source %1 by:</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NOMBRE_UTILISATIONS</source>
        <translation>“%1” is cited by %2 event</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>“%1” is cited by %2 events</translation>
    </message>
    <message>
        <source>KLLOC_SOURCE_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Delete unused sources…</translation>
    </message>
</context>
</TS>
