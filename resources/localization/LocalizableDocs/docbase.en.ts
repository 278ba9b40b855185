<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_NOM_DEFAUT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_APPLI_DEFAUT</source>
        <translation>the system’s default application</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_MSG_EMPLACEMENT</source>
        <translation>“%1” is in the folder %2.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_MSG_FINDER</source>
        <translation>The document is ready: it will be shown in the file manager.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_MSG_LOGICIEL</source>
        <translation>The document is ready: it will open in %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_MSG_TXT</source>
        <translation>The text file is ready: it will open in the system’s default application.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_TITLE_EDITION</source>
        <translation>Document created</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPEN_TITLE_EXPORT</source>
        <translation>Export finished</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_FEMME</source>
        <translation>Woman</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_FOOTER</source>
        <translation>Footer text</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_GROUPE</source>
        <translation>Group row</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_HEADER</source>
        <translation>Header text</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_HOMME</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_IMPLEXE</source>
        <translation>Implex</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_LISTE</source>
        <translation>List table</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STYLE_SOSA</source>
        <translation>Sosa number</translation>
    </message>
</context>
</TS>
