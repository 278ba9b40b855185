<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_CHK_AFFICHE_AUTEUR</source>
        <translation>Auteur dans le pied de page :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_AFFICHE_DATE</source>
        <translation>Date dans le pied de page</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_AFFICHE_NUM_PAGE</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_AFFICHE_TITRE</source>
        <translation>Titre dans l’en-tête</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_BORDURE_COMPLETE</source>
        <translation>Bordures complètes des cases</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DONNEES_PRIVEES</source>
        <translation>Imprimer les données privées</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_BANDEAUX</source>
        <translation>Bandeaux :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_BORDURES</source>
        <translation>Bordures :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_CASES</source>
        <translation>Cases :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_FEMME</source>
        <translation>Noms des femmes :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_HOMME</source>
        <translation>Noms des hommes :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_IMPLEXE</source>
        <translation>Implexes :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_SOSA</source>
        <translation>Personnes ayant un numéro Sosa :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_TEXTE</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CLR_TITRES</source>
        <translation>Cases de titre :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_COULEURS</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GROUP_EN_TETE</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_TAILLE_POLICE</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LONGUEUR_CM</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LONGUEUR_INCH</source>
        <translation>%1 po</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGES_SANS_TEXTE</source>
        <translation>Les marges ne laissent pas de place au texte.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARGES_SANS_TEXTE_INFOS</source>
        <translation>Sur une page de %1 sur %2, les marges de gauche et de droite avec la marge de reliure, ainsi que celles du haut et du bas, doivent laisser au moins %3 au texte.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_PRESENTATION</source>
        <translation>Présentation</translation>
    </message>
</context>
</TS>
