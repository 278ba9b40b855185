<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_BOX_PERSONNES_LIVRE</source>
        <translation>Personnes incluses</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_TEXTES_LIVRE</source>
        <translation>Dans le texte</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_CONSANGUINITE</source>
        <translation>Consanguinité sur</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_COUV_AUTEUR</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_COUV_IMAGE</source>
        <translation>Image sur la couverture</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_COUV_SSTITRE</source>
        <translation>Sous-titre :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_COUV_TITRE</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DEUX_COLONNES</source>
        <translation>Deux colonnes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DUREE_UNIONS</source>
        <translation>Durée des unions</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DUREE_VEUVAGES</source>
        <translation>Durée des veuvages</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_INDIS_CONFIDENTIELS</source>
        <translation>Personnes confidentielles</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_INDIS_MARQUES</source>
        <translation>Personnes marquées</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_INDIS_SECONDAIRES</source>
        <translation>Personnes secondaires</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_LIMITE_GEN</source>
        <translation>Limiter à</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_PERSONNES_LIEES</source>
        <translation>Personnes liées</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIELS_MENTION</source>
        <translation>« Confidentiel » seul</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIELS_NOM</source>
        <translation>Le nom et « confidentiel »</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIELS_NOM_COMPLET</source>
        <translation>En entier, comme les autres</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIELS_PRENOM_NOM</source>
        <translation>Le prénom usuel et le nom</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_CONFIDENTIELS</source>
        <translation>Une personne confidentielle est écrite :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_GENERATIONS</source>
        <translation>générations</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_RELIURE_CM</source>
        <translation>Marge de reliure en cm</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_RELIURE_INCH</source>
        <translation>Marge de reliure en pouces</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_PERSONNES</source>
        <translation>Personnes</translation>
    </message>
</context>
</TS>
