<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_PAS_INTERNET</source>
        <translation>Kinloom knows no web address for this page, or the Internet cannot be reached. Check your connection and try again later.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_PAS_INTERNET_HEADER</source>
        <translation>This page cannot be reached</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEANNIVERSAIRES</source>
        <translation>Birthday List</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEASCENDANCE</source>
        <translation>Ancestry List</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEDESCENDANCE</source>
        <translation>Descendancy List</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEECLAIR</source>
        <translation>Quick List</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEEVENEMENTS</source>
        <translation>List of Events</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEINDIVIDUS</source>
        <translation>List of Individuals</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEUNION</source>
        <translation>List of Unions</translation>
    </message>
    <message>
        <source>KLLOC_MENU_AIDE</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>KLLOC_MENU_AIDE_EN_LIGNE</source>
        <translation>Kinloom Help</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ANNULER</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ANNULER_ACTION</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ASSISTANCE_KINLOOM</source>
        <translation>Kinloom Support</translation>
    </message>
    <message>
        <source>KLLOC_MENU_COLLER</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>KLLOC_MENU_COPIER</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>KLLOC_MENU_COUPER</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>KLLOC_MENU_DOCUMENT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EDITION</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EFFACER_RECENTS</source>
        <translation>Clear Recent Files</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ENREGISTRER</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ENREGISTRER_SOUS</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EXPORT_GEDCOM</source>
        <translation>Export GEDCOM File…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_FENETRE</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>KLLOC_MENU_FERMER</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>KLLOC_MENU_FICHIER</source>
        <translation>File</translation>
    </message>
    <message>
        <source>KLLOC_MENU_IMPORT_GEDCOM</source>
        <translation>Import GEDCOM File…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_MISE_A_JOUR</source>
        <translation>New Versions on the Web Site…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_NOUVEAU</source>
        <translation>New Family File…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_OUVRIR</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PAGE_ACCUEIL</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PREFERENCES</source>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_QUITTER</source>
        <translation>Quit Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_MENU_RETABLIR</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>KLLOC_MENU_RETABLIR_ACTION</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>KLLOC_MENU_REVENIR</source>
        <translation>Revert to Saved</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SITE_KINLOOM</source>
        <translation>Kinloom Web Site</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SYNCHRONISER</source>
        <translation>Synchronise…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_TOUT_SELECTIONNER</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>KLLOC_MENU_VIDEO_ACCUEIL</source>
        <translation>Welcome Video</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_FRAPPE</source>
        <translation>Typing</translation>
    </message>
</context>
</TS>
