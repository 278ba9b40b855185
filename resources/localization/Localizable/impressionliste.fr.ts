<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_IMPRESSION_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_BOX_OPTIONS</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_BOX_POLICE</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_CHK_DATE</source>
        <translation>Date en pied de page</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_CHK_NUMPAGE</source>
        <translation>Numéros de page en pied de page</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_CHK_TITRE</source>
        <translation>Titre en en-tête :</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_ECHEC</source>
        <translation>La liste n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_EDITER</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_EXPORTER</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_FINDER</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MARGE_BAS</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MARGE_DROITE</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MARGE_GAUCHE</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MARGE_HAUT</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_MISE_EN_PAGE</source>
        <translation>Mise en page…</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_OUVRIR_AVEC</source>
        <translation>Ouvrir avec :</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_POLICE_ABSENTE</source>
        <translation>%1 (non installée)</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TAILLE</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TEXTE_BRUT</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TITLE</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TITRE_EDITION</source>
        <translation>Impression de la liste…</translation>
    </message>
    <message>
        <source>KLLOC_IMPRESSION_TITRE_EXPORT</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>KLLOC_MISE_EN_PAGE_ORIENTATION</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>KLLOC_MISE_EN_PAGE_PAPIER</source>
        <translation>Format du papier :</translation>
    </message>
    <message>
        <source>KLLOC_MISE_EN_PAGE_TITRE</source>
        <translation>Mise en page</translation>
    </message>
</context>
</TS>
