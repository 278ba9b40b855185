<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_APPLI_FINDER</source>
        <translation>Navigateur de fichiers</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_BLOCS</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_COUVERTURE</source>
        <translation>Image de couverture</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_OPTIONS_LIVRE</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_PAPIER</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_CREER</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_DOSSIER_MODELES</source>
        <translation>Dossier des modèles</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_EXPORTER</source>
        <translation>Exporter en texte</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_MISE_EN_PAGE</source>
        <translation>Format d'impression…</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_RESET_MODELE</source>
        <translation>Réinitialiser le modèle…</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_RETIRER_COUVERTURE</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CAT_FICHE_COUPLE</source>
        <translation>Fiches de couple</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CAT_FICHE_INDI</source>
        <translation>Fiches individuelles</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_CONJOINTS_ENFANTS</source>
        <translation>Conjoints des enfants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DESCENDANCE_ENFANTS</source>
        <translation>Enfants des enfants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_ETIQUETTES</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_EVENTS_CROISES</source>
        <translation>Événements des proches</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_EVENTS_MINEURS</source>
        <translation>Événements mineurs</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_EVENTS_VIDES</source>
        <translation>Événements sans détails</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_EXTINCTION</source>
        <translation>Branches éteintes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_FILIATION</source>
        <translation>Filiation</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_NOTES</source>
        <translation>Notes des événements</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_NOTES_INDIS</source>
        <translation>Notes des personnes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_NUMEROS</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_PROFESSION</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_REMARIAGES</source>
        <translation>Remariages</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_RUBRIQUES_PERSO</source>
        <translation>Rubriques personnalisées</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_SIGNATURE</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_STATUT_UNION</source>
        <translation>Statut de l'union</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_TEMOINS</source>
        <translation>Témoins</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_TITRE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIEL</source>
        <translation>confidentielle</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUPLE_SANS_CONJOINT</source>
        <translation>Aucune union n'est sélectionnée : une fiche de couple demande l'union de la personne centrale choisie dans la vue famille. Cliquez de nouveau sur la ligne pour l'écrire sans union.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATES_COURTES</source>
        <translation>Courtes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATES_LONGUES</source>
        <translation>Longues</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATES_MOYENNES</source>
        <translation>Moyennes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ECHEC_DOSSIER</source>
        <translation>Le document n'a pas pu être écrit dans le dossier des impressions.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ECHEC_ECRITURE</source>
        <translation>Le document n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EPAISSEUR_AUCUNE</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EPAISSEUR_POINTS</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_FICHE_BIO</source>
        <translation>Récit %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_FICHE_DETAIL</source>
        <translation>Fiche %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_FICHE_SYNTH</source>
        <translation>Synthèse %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILTRE_IMAGES</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_EVENTS_TITLE</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_INDI_TITLE</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_STYLE_TABLEAU</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>KLLOC_DOC_IMAGE_PRINCIPALE_TITLE</source>
        <translation>Image principale</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_APPLI</source>
        <translation>Ouvrir avec :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_COLSPACE_CM</source>
        <translation>Espacement des colonnes en cm</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_COLSPACE_INCH</source>
        <translation>Espacement des colonnes en pouces</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_DATES</source>
        <translation>Dates :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_EPAISSEUR</source>
        <translation>Bordures :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_LIEUX</source>
        <translation>Lieux :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_NOTES</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_POLICE</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_PRENOMS</source>
        <translation>Prénoms :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIEUX_COMPLET</source>
        <translation>Lieu complet</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIEUX_VILLE</source>
        <translation>Ville seule</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MAININDI_CONFIDENTIEL</source>
        <translation>La personne principale est exclue du livre : %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGE_BAS</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGE_DROITE</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGE_GAUCHE</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGE_HAUT</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARQUE</source>
        <translation>marquée</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MISE_EN_PAGE_ORIENTATION</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MISE_EN_PAGE_PAPIER</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOM_FICHE_INDI_REDACTION</source>
        <translation>Récit de vie de la personne</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOM_LIVRE_REDIGE_ASC</source>
        <translation>Livre d'ascendance</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOM_LIVRE_REDIGE_DESC</source>
        <translation>Livre de descendance</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTES_BAS_PAGE</source>
        <translation>Notes de bas de page</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTES_FIN</source>
        <translation>Notes de fin</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTES_PAGES</source>
        <translation>Les notes de bas de page risquent d'être mal placées par ce traitement de texte.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTES_PAGES_INFOS</source>
        <translation>Choisissez des notes de fin, ou une autre application, pour garder chaque note à sa place.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NUMERO</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_CONTENU</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_FORMATS</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_LIVRE</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_PAGE</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPTIONS_CONFIDENTIALITE</source>
        <translation>Modifiez les options du livre sur les personnes marquées, confidentielles et secondaires pour l'inclure.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_POLICE_ABSENTE</source>
        <translation>%1 (absente)</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PRENOMS_INITIALES</source>
        <translation>Prénom et initiales</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PRENOMS_PREMIER</source>
        <translation>Premier prénom</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PRENOMS_TOUS</source>
        <translation>Tous les prénoms</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PRENOMS_USUEL</source>
        <translation>Prénom usuel</translation>
    </message>
    <message>
        <source>KLLOC_DOC_RESET_MODELE</source>
        <translation>Rétablir les réglages d'origine du modèle « %1 » ?</translation>
    </message>
    <message>
        <source>KLLOC_DOC_RUBRIQUES_PERSO_TITLE</source>
        <translation>Rubriques personnalisées dans le récit</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SECONDAIRE</source>
        <translation>secondaire</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_COUV_ASC</source>
        <translation>Nos ancêtres</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_COUV_DESC</source>
        <translation>Notre descendance</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_OPTIONS_FICHES</source>
        <translation>Nouvelle fiche</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_OPTIONS_LIVRES</source>
        <translation>Nouveau livre de famille</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TYPE_FICHE_DETAIL</source>
        <translation>Fiche détaillée</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TYPE_FICHE_REDACTION</source>
        <translation>Récits rédigés</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TYPE_FICHE_SYNTHESE</source>
        <translation>Fiche de synthèse</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TYPE_LIVRES</source>
        <translation>Livres de famille</translation>
    </message>
</context>
</TS>
