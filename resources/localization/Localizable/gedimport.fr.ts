<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ANALYSE_GEDCOM</source>
        <translation>Analyse du fichier GEDCOM…</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_INVALIDE</source>
        <translation>Ce fichier n'est pas un fichier GEDCOM valide : il ne peut pas être importé.</translation>
    </message>
    <message>
        <source>KLLOC_GEDCOM_LOCATE_MEDIA</source>
        <translation>Des fichiers de médias de ce fichier familial sont introuvables. Voulez-vous les rechercher dans un dossier de votre choix ?</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM</source>
        <translation>Import GEDCOM</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ANSEL</source>
        <translation>Conversion des caractères ANSEL…</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ARRET</source>
        <translation>Arrêt de l'import…</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ARRET_MEDIAS</source>
        <translation>Arrêt de la copie des fichiers des médias…</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_AVANCEMENT</source>
        <translation>Individus : %1 sur %2   Unions : %3 sur %4   Sources : %5 sur %6</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_CODE</source>
        <translation>Code du lieu</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_DEPARTEMENT</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_IGNORER</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_PAYS</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_REGION</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_SUBDIVISION</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_CHAMP_VILLE</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_COPIER_MEDIAS</source>
        <translation>Copier les fichiers trouvés dans le fichier famille ?
%1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_COPIE_MEDIAS</source>
        <translation>Copie des fichiers des médias dans le fichier familial…</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_DECODAGE</source>
        <translation>Jeu de caractères lu : %1.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ECHEC</source>
        <translation>L'import a échoué ; le fichier famille n'a pas été modifié.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_EXEMPLE</source>
        <translation>Lieu %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_LANCER</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_LIGNES_IGNOREES</source>
        <translation>Lignes du fichier non importées : %1. Le journal de l'import les énumère.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_MEDIA_MANQUANT</source>
        <translation>Manquant : %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_MEDIA_REFUSE</source>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_MEDIA_TROUVE</source>
        <translation>Trouvé : %1</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_OPERATION</source>
        <translation>L'import est terminé. Lieux localisés : %1.</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_ORDRE_LIEUX</source>
        <translation>Ordre des éléments des lieux</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_PRENOMS</source>
        <translation>Guillemets dans les prénoms :</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_PRENOM_GARDER</source>
        <translation>Les garder dans le prénom</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_PRENOM_SURNOM</source>
        <translation>La partie entre guillemets est le surnom</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_TOTAUX</source>
        <translation>Individus : %1   Unions : %2   Sources : %3</translation>
    </message>
    <message>
        <source>KLLOC_IMPORT_GEDCOM_VOIR_JOURNAL</source>
        <translation>Voir le journal</translation>
    </message>
</context>
</TS>
