<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_BOX_PERSONNES_LIVRE</source>
        <translation>Persons included</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BOX_TEXTES_LIVRE</source>
        <translation>In the text</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_CONSANGUINITE</source>
        <translation>Blood relationship within</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_COUV_AUTEUR</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_COUV_IMAGE</source>
        <translation>Picture on the cover</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_COUV_SSTITRE</source>
        <translation>Subtitle:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_COUV_TITRE</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DEUX_COLONNES</source>
        <translation>Two columns</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DUREE_UNIONS</source>
        <translation>Length of unions</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_DUREE_VEUVAGES</source>
        <translation>Length of widowhoods</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_INDIS_CONFIDENTIELS</source>
        <translation>Confidential persons</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_INDIS_MARQUES</source>
        <translation>Marked persons</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_INDIS_SECONDAIRES</source>
        <translation>Secondary persons</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_LIMITE_GEN</source>
        <translation>Limit to</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CHK_PERSONNES_LIEES</source>
        <translation>Related persons</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIELS_MENTION</source>
        <translation>“Confidential” alone</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIELS_NOM</source>
        <translation>The surname and “confidential”</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIELS_NOM_COMPLET</source>
        <translation>Every person in full</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONFIDENTIELS_PRENOM_NOM</source>
        <translation>The usual first name and the surname</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_CONFIDENTIELS</source>
        <translation>A confidential person is written as:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_GENERATIONS</source>
        <translation>generations</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_RELIURE_CM</source>
        <translation>Binding margin in cm</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LBL_RELIURE_INCH</source>
        <translation>Binding margin in inches</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ONGLET_PERSONNES</source>
        <translation>Persons</translation>
    </message>
</context>
</TS>
