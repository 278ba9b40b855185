<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_AUTEUR</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTEUR_BRANCHE</source>
        <translation>, head of the %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRES_UNIONS</source>
        <translation>Other unions of %1:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_ENFANT_F</source>
        <translation>Her child</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_ENFANT_M</source>
        <translation>His child</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_AINEE</source>
        <translation>ELDEST BRANCH</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_BENJAMINE</source>
        <translation>YOUNGEST BRANCH</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_BENJAMINE_N</source>
        <translation>YOUNGEST BRANCH %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_CADETTE</source>
        <translation>YOUNGER BRANCH</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_PRINCIPALE</source>
        <translation>MAIN BRANCH</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_INCONNU</source>
        <translation>an unknown spouse</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_EDITION</source>
        <translation>Printed on %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DEDICACE_PLACEHOLDER</source>
        <translation>Write your dedication here.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DEDICACE_TITRE</source>
        <translation>Dedication</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_ALBUM</source>
        <translation>Children of %1 and %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_UNION</source>
        <translation>Children:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_UNIONS_F</source>
        <translation>Children of %1 and %2:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_UNIONS_M</source>
        <translation>Children of %1 and %2:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EXTINCTION_BRANCHE</source>
        <translation>This branch died out with %1 in %2.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_LIVRE_ASC</source>
        <translation>Ancestry book %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_LIVRE_DESC</source>
        <translation>Descendants book %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GEN_X</source>
        <translation>Generation %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_HEADER_ALBUM</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>KLLOC_DOC_HEADER_ASCENDANCE</source>
        <translation>Ancestry</translation>
    </message>
    <message>
        <source>KLLOC_DOC_HEADER_DESCENDANCE</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_HEADER_SOMMAIRE</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INTRO_PLACEHOLDER</source>
        <translation>Write the introduction of your book here.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INTRO_TITRE</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MERCI_PLACEHOLDER</source>
        <translation>Write your acknowledgements here.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MERCI_TITRE</source>
        <translation>Acknowledgements</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_SUIT_EN_X</source>
        <translation>, who follows in generation %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOMMAIRE</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOUS_BRANCHE_L1</source>
        <translation>SUB-BRANCH </translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOUS_BRANCHE_L2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOUS_BRANCHE_PUIS</source>
        <translation> then </translation>
    </message>
    <message>
        <source>KLLOC_DOC_SS_BRANCHE_INCONNUS</source>
        <translation>unknown spouse</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_ALBUM</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION_ALBUM</source>
        <translation>Union of %1 and %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_VOIR_BIO</source>
        <translation> (see %1)</translation>
    </message>
</context>
</TS>
