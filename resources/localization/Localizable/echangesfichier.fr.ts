<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_EXPORT_KINLOOM</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_BOUTON</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_ECHEC</source>
        <translation>Le fichier familial n’a pas pu être exporté.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPERATION</source>
        <translation>Le nouveau fichier familial a été créé.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPTIONS</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_ADRESSES</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_DONNEES_PRIVEES</source>
        <translation>Données privées</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_EVENEMENTS_MINEURS</source>
        <translation>Événements mineurs</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_OPT_MEDIAS</source>
        <translation>Médias</translation>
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
        <translation>Témoins et personnes liées</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_REMPLACE</source>
        <translation>Un fichier familial ouvert ne peut pas être remplacé. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>KLLOC_EXPORT_KINLOOM_TITRE</source>
        <translation>Exporter vers un nouveau fichier familial</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_ECHEC</source>
        <translation>Le fichier familial n’a pas pu être importé.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_FICHIER</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_LANCER</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_OPERATION</source>
        <translation>Le fichier familial a été fusionné dans le fichier ouvert.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_IDENTIFIANT</source>
        <translation>« %1 » ne peut pas être importé : un identifiant de sa table %2 n’est pas un nombre entier de 1 à 9 007 199 254 740 992. Le fichier familial ouvert n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_MEDIA</source>
        <translation>« %1 » ne peut pas être importé : son élément %2 est un lien, qu’une importation ne suit jamais. Le fichier familial ouvert n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_LIEN</source>
        <translation>« %1 » ne peut pas être importé : un lien de sa table %2 (colonne %3) n’est pas l’un de ses propres identifiants. Le fichier familial ouvert n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_STRUCTURE</source>
        <translation>« %1 » ne peut pas être importé : sa table %2 n’a pas la structure de celle d’un fichier familial (une colonne, son type ou une colonne calculée diffère). Le fichier familial ouvert n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_REFUS_TAILLE</source>
        <translation>« %1 » ne peut pas être importé : une valeur de sa table %2 (colonne %3) est plus longue que ce qu’écrit le programme (8 Mo pour un texte, 16 Mo pour une image). Le fichier familial ouvert n’a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_KINLOOM_TITRE</source>
        <translation>Importer un fichier familial</translation>
    </message>
    <message>
        <source>KLLOC_MENU_EXPORT_KINLOOM</source>
        <translation>Exporter vers un nouveau fichier familial…</translation>
    </message>
    <message>
        <source>KLLOC_MENU_IMPORT_KINLOOM</source>
        <translation>Importer un fichier familial…</translation>
    </message>
</context>
</TS>
