<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_APPLI_FINDER</source>
        <translation>File browser</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_BLOCS</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_COUVERTURE</source>
        <translation>Cover picture</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_OPTIONS_LIVRE</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_PAPIER</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_CREER</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_DOSSIER_MODELES</source>
        <translation>Models Folder</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_EXPORTER</source>
        <translation>Export Text</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_MISE_EN_PAGE</source>
        <translation>Page Setup…</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_RESET_MODELE</source>
        <translation>Reset Model…</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BTN_RETIRER_COUVERTURE</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CAT_FICHE_COUPLE</source>
        <translation>Couple cards</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CAT_FICHE_INDI</source>
        <translation>Individual cards</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_CONJOINTS_ENFANTS</source>
        <translation>Spouses of the children</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DESCENDANCE_ENFANTS</source>
        <translation>Children of the children</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_ETIQUETTES</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_EVENTS_CROISES</source>
        <translation>Events of relatives</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_EVENTS_MINEURS</source>
        <translation>Minor events</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_EVENTS_VIDES</source>
        <translation>Events without details</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_EXTINCTION</source>
        <translation>Extinct branches</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_FILIATION</source>
        <translation>Parentage</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_NOTES</source>
        <translation>Notes of the events</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_NOTES_INDIS</source>
        <translation>Notes of the persons</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_NUMEROS</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_PROFESSION</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_REMARIAGES</source>
        <translation>Remarriages</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_RUBRIQUES_PERSO</source>
        <translation>Custom fields</translation>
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
        <translation>Status of the union</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_TEMOINS</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_TITRE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIEL</source>
        <translation>confidential</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUPLE_SANS_CONJOINT</source>
        <translation>No union is selected: a couple card needs the union of the centre person chosen in the family view. Click the row again to write it without one.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATES_COURTES</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATES_LONGUES</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATES_MOYENNES</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ECHEC_DOSSIER</source>
        <translation>The document could not be written in the print folder.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ECHEC_ECRITURE</source>
        <translation>The document could not be written.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EPAISSEUR_AUCUNE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EPAISSEUR_POINTS</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_FICHE_BIO</source>
        <translation>Story %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_FICHE_DETAIL</source>
        <translation>Card %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_FICHE_SYNTH</source>
        <translation>Summary %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILTRE_IMAGES</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_EVENTS_TITLE</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_INDI_TITLE</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_STYLE_TABLEAU</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>KLLOC_DOC_IMAGE_PRINCIPALE_TITLE</source>
        <translation>Main picture</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_APPLI</source>
        <translation>Open with:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_COLSPACE_CM</source>
        <translation>Column spacing in cm</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_COLSPACE_INCH</source>
        <translation>Column spacing in inches</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_DATES</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_EPAISSEUR</source>
        <translation>Borders:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_LIEUX</source>
        <translation>Places:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_NOTES</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_POLICE</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_PRENOMS</source>
        <translation>First names:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIEUX_COMPLET</source>
        <translation>Full place</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIEUX_VILLE</source>
        <translation>Town only</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MAININDI_CONFIDENTIEL</source>
        <translation>The main person is left out of the book: %1.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGE_BAS</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGE_DROITE</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGE_GAUCHE</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGE_HAUT</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARQUE</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MISE_EN_PAGE_ORIENTATION</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MISE_EN_PAGE_PAPIER</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOM_FICHE_INDI_REDACTION</source>
        <translation>Life story of the person</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOM_LIVRE_REDIGE_ASC</source>
        <translation>Ancestry book</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOM_LIVRE_REDIGE_DESC</source>
        <translation>Descendants book</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTES_BAS_PAGE</source>
        <translation>Footnotes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTES_FIN</source>
        <translation>Endnotes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTES_PAGES</source>
        <translation>Footnotes may be misplaced by this word processor.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTES_PAGES_INFOS</source>
        <translation>Choose endnotes, or another application, to keep every note in place.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NUMERO</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_CONTENU</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_FORMATS</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_LIVRE</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_PAGE</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>KLLOC_DOC_OPTIONS_CONFIDENTIALITE</source>
        <translation>Change the book's options on marked, confidential and secondary persons to include it.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_POLICE_ABSENTE</source>
        <translation>%1 (missing)</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PRENOMS_INITIALES</source>
        <translation>First name and initials</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PRENOMS_PREMIER</source>
        <translation>First first name</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PRENOMS_TOUS</source>
        <translation>All first names</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PRENOMS_USUEL</source>
        <translation>Usual first name</translation>
    </message>
    <message>
        <source>KLLOC_DOC_RESET_MODELE</source>
        <translation>Reset the model “%1” to its original settings?</translation>
    </message>
    <message>
        <source>KLLOC_DOC_RUBRIQUES_PERSO_TITLE</source>
        <translation>Custom headings in the story</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SECONDAIRE</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_COUV_ASC</source>
        <translation>Our ancestors</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_COUV_DESC</source>
        <translation>Our descendants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_OPTIONS_FICHES</source>
        <translation>New Card</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_OPTIONS_LIVRES</source>
        <translation>New Family Book</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TYPE_FICHE_DETAIL</source>
        <translation>Detailed card</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TYPE_FICHE_REDACTION</source>
        <translation>Written stories</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TYPE_FICHE_SYNTHESE</source>
        <translation>Summary card</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TYPE_LIVRES</source>
        <translation>Family books</translation>
    </message>
</context>
</TS>
