<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_CHK_AFFICHE_AUTEUR</source>
        <translation>Author in the footer:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_AFFICHE_DATE</source>
        <translation>Date in the footer</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_AFFICHE_NUM_PAGE</source>
        <translation>Page numbers</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_AFFICHE_TITRE</source>
        <translation>Title in the header</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_BORDURE_COMPLETE</source>
        <translation>Full cell borders</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DONNEES_PRIVEES</source>
        <translation>Print private data</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_BANDEAUX</source>
        <translation>Band rows:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_BORDURES</source>
        <translation>Borders:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_CASES</source>
        <translation>Cells:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_FEMME</source>
        <translation>Women’s names:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_HOMME</source>
        <translation>Men’s names:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_IMPLEXE</source>
        <translation>Implex persons:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_SOSA</source>
        <translation>Persons with a Sosa number:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_TEXTE</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_TITRES</source>
        <translation>Heading cells:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_COULEURS</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_EN_TETE</source>
        <translation>Header and footer</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_TAILLE_POLICE</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LONGUEUR_CM</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LONGUEUR_INCH</source>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGES_SANS_TEXTE</source>
        <translation>The margins leave no room for the text.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGES_SANS_TEXTE_INFOS</source>
        <translation>On a page of %1 by %2, the left and right margins with the binding margin, and the top and bottom margins, must leave at least %3 for the text.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_PRESENTATION</source>
        <translation>Presentation</translation>
    </message>
</context>
</TS>
