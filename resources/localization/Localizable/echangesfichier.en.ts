<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT_KINLOOM</source>
        <translation>Export finished</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_BOUTON</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_ECHEC</source>
        <translation>The family file could not be exported.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPERATION</source>
        <translation>The new family file has been made.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPTIONS</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_ADRESSES</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_DONNEES_PRIVEES</source>
        <translation>Private data</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_EVENEMENTS_MINEURS</source>
        <translation>Minor events</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_MEDIAS</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_NOTES</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_TEMOINS</source>
        <translation>Witnesses and linked persons</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_REMPLACE</source>
        <translation>A family file that is open cannot be replaced. Choose another name.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_TITRE</source>
        <translation>Export to a New Family File</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_ECHEC</source>
        <translation>The family file could not be imported.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_FICHIER</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_LANCER</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_OPERATION</source>
        <translation>The family file has been merged into the open one.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_IDENTIFIANT</source>
        <translation>“%1” cannot be imported: an identifier of its table %2 is not a whole number from 1 to 9,007,199,254,740,992. The open family file has not been changed.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_MEDIA</source>
        <translation>“%1” cannot be imported: its %2 is a link, which an import never follows. The open family file has not been changed.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_LIEN</source>
        <translation>“%1” cannot be imported: a link of its table %2 (column %3) is not one of its own identifiers. The open family file has not been changed.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_STRUCTURE</source>
        <translation>“%1” cannot be imported: its table %2 is not laid out as a family file’s (a column, its type or a computed column differs). The open family file has not been changed.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_TAILLE</source>
        <translation>“%1” cannot be imported: a value of its table %2 (column %3) is longer than the program writes (8 MB for a text, 16 MB for a picture). The open family file has not been changed.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_TITRE</source>
        <translation>Import a Family File</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EXPORT_KINLOOM</source>
        <translation>Export to a New Family File…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_IMPORT_KINLOOM</source>
        <translation>Import a Family File…</translation>
    </message>
</context>
</TS>
