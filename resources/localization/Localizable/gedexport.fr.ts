<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT</source>
        <translation>-export</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM</source>
        <translation>L’export GEDCOM est terminé.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ANSI</source>
        <translation>ANSI (Windows)</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ARRET</source>
        <translation>Arrêt de l’export…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ASCENDANCE</source>
        <translation>L’ascendance de la personne centrale</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ASC_DESC</source>
        <translation>Son ascendance et sa descendance</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ATTENTE_ASC</source>
        <translation>L’export attend : le nombre de générations d’ascendants doit être au moins 1.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ATTENTE_DESC</source>
        <translation>L’export attend : le nombre de générations de descendants doit être au moins 1.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_AUTEUR_INCONNU</source>
        <translation>Auteur inconnu</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_BOUTON</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_CARACTERES</source>
        <translation>Jeu de caractères</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_CARACTERE_ABSENT</source>
        <translation>Le caractère « %1 » ne peut pas être écrit en %2.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_CIBLE_DOSSIER</source>
        <translation>« %1 » est un dossier : choisissez un nom de fichier pour le fichier GEDCOM.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_COPIE_MEDIAS</source>
        <translation>Copie des médias…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_DESCENDANCE</source>
        <translation>La descendance de la personne centrale</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ECHEC</source>
        <translation>L’export GEDCOM a échoué.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ENCODAGE_UTF8</source>
        <translation>Le fichier GEDCOM a été écrit en UTF-8.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_EN_COURS</source>
        <translation>Export du fichier GEDCOM…</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_ERR_WRITE</source>
        <translation>Le fichier GEDCOM « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_EXPORTER</source>
        <translation>Exporter :</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_GEN_ASC</source>
        <translation>Générations d’ascendants :</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_GEN_COLLATERAUX</source>
        <translation>Générations de collatéraux :</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_GEN_DESC</source>
        <translation>Générations de descendants :</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_INDIVIDUS</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_MACINTOSH</source>
        <translation>Macintosh</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_NOTES_MISE_EN_FORME</source>
        <translation>Avec leur mise en lignes</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_NOTES_TEXTE</source>
        <translation>En texte simple</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPERATION</source>
        <translation>Le fichier familial a été écrit dans le fichier GEDCOM.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPTIONS</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_ADRESSES</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_DATES_GREGORIEN</source>
        <translation>Dates dans le calendrier grégorien</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_DONNEES_PRIVEES</source>
        <translation>Données privées</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_EVENEMENTS_MINEURS</source>
        <translation>Événements mineurs</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_MEDIAS</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_MEDIAS_DOSSIER</source>
        <translation>Copier les médias dans un dossier à côté du fichier</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_NOTES</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_OPT_TEMOINS</source>
        <translation>Témoins et personnes liées</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_AGE_EXCLUS</source>
        <translation>Les personnes de moins de %1 ans sont exclues.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_AGE_INCLUS</source>
        <translation>Les personnes de tout âge sont exportées.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_EXCLUS</source>
        <translation>Les personnes confidentielles sont exclues.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_INCLUS</source>
        <translation>Les personnes confidentielles sont exportées en entier.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_MASQUES</source>
        <translation>Les personnes confidentielles sont exportées sans nom ni détails.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_NOM</source>
        <translation>Les personnes confidentielles sont exportées avec leur seul nom, sans détails.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_CONFIDENTIELS_NOMS</source>
        <translation>Les personnes confidentielles sont exportées avec leurs seuls noms et prénoms, sans détails.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_PRIVEES_EXCLUES</source>
        <translation>Les données privées ne sont pas exportées.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_RESUME_PRIVEES_INCLUSES</source>
        <translation>Les données privées sont exportées.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_TITRE</source>
        <translation>Export GEDCOM</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_TOUT_FICHIER</source>
        <translation>Tout le fichier familial</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_GEDCOM_UTF8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_ANS</source>
        <translation> ans</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_CONFIDENTIELS_MASQUE</source>
        <translation>Ni nom ni prénoms</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_CONFIDENTIELS_NOM</source>
        <translation>Nom seul</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_CONFIDENTIELS_NOMS</source>
        <translation>Nom et prénoms</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_CONFIDENTIELS_USUEL</source>
        <translation>Comme les autres</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_CONFIDENTIELS</source>
        <translation>Personnes confidentielles, affichées :</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_MARQUES</source>
        <translation>Personnes marquées</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_MOINS_DE</source>
        <translation>Personnes de moins de</translation>
    </message>
    <message>
        <source>KLLOC_FILTRE_INDIVIDUS_SECONDAIRES</source>
        <translation>Personnes secondaires</translation>
    </message>
    <message>
        <source>KLLOC_INDIVIDUS_CONFIDENTIEL</source>
        <translation>Confidentiel</translation>
    </message>
    <message>
        <source>KLLOC_NOM_FICHIER_GEDCOM</source>
        <translation>Nom du fichier GEDCOM</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_COLLATERAUX</source>
        <translation>Nombre de générations de collatéraux à exporter</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_GENERATION_ASC</source>
        <translation>Nombre de générations d’ascendants à exporter</translation>
    </message>
    <message>
        <source>KLLOC_TOOLTIP_GENERATION_DESC</source>
        <translation>Nombre de générations de descendants à exporter</translation>
    </message>
</context>
</TS>
