<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_PAS_INTERNET</source>
        <translation>Kinloom ne connaît pas d'adresse web pour cette page, ou Internet n'est pas accessible. Vérifiez votre connexion et réessayez plus tard.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_PAS_INTERNET_HEADER</source>
        <translation>Cette page n'est pas accessible</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEANNIVERSAIRES</source>
        <translation>Liste des anniversaires</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEASCENDANCE</source>
        <translation>Liste d'ascendance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEDESCENDANCE</source>
        <translation>Liste de descendance</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEECLAIR</source>
        <translation>Liste éclair</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEEVENEMENTS</source>
        <translation>Liste d'événements</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEINDIVIDUS</source>
        <translation>Liste d'individus</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_LISTEUNION</source>
        <translation>Liste d'unions</translation>
    </message>
    <message>
        <source>KLLOC_MENU_AIDE</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>KLLOC_MENU_AIDE_EN_LIGNE</source>
        <translation>Aide de Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ANNULER_ACTION</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ASSISTANCE_KINLOOM</source>
        <translation>Assistance Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_MENU_COLLER</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>KLLOC_MENU_COPIER</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>KLLOC_MENU_COUPER</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>KLLOC_MENU_DOCUMENT</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EDITION</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EFFACER_RECENTS</source>
        <translation>Effacer les fichiers récents</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ENREGISTRER</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>KLLOC_MENU_ENREGISTRER_SOUS</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EXPORT_GEDCOM</source>
        <translation>Exporter un fichier GEDCOM…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_FENETRE</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>KLLOC_MENU_FERMER</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>KLLOC_MENU_FICHIER</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>KLLOC_MENU_IMPORT_GEDCOM</source>
        <translation>Importer un fichier GEDCOM…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_MISE_A_JOUR</source>
        <translation>Nouvelles versions sur le site web…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_NOUVEAU</source>
        <translation>Nouveau fichier familial…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_OUVRIR</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PAGE_ACCUEIL</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>KLLOC_MENU_PREFERENCES</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_QUITTER</source>
        <translation>Quitter Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_MENU_RETABLIR</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>KLLOC_MENU_RETABLIR_ACTION</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>KLLOC_MENU_REVENIR</source>
        <translation>Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SITE_KINLOOM</source>
        <translation>Site web de Kinloom</translation>
    </message>
    <message>
        <source>KLLOC_MENU_SYNCHRONISER</source>
        <translation>Synchroniser…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_TOUT_SELECTIONNER</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>KLLOC_MENU_VIDEO_ACCUEIL</source>
        <translation>Vidéo de bienvenue</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_FRAPPE</source>
        <translation>la frappe</translation>
    </message>
</context>
</TS>
