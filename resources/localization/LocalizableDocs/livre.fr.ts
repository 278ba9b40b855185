<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_AUTEUR</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTEUR_BRANCHE</source>
        <translation>, auteur de la %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRES_UNIONS</source>
        <translation>Autres unions de %1 :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_ENFANT_F</source>
        <translation>Son enfant</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_ENFANT_M</source>
        <translation>Son enfant</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_AINEE</source>
        <translation>BRANCHE AÎNÉE</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_BENJAMINE</source>
        <translation>BRANCHE BENJAMINE</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_BENJAMINE_N</source>
        <translation>BRANCHE BENJAMINE %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_CADETTE</source>
        <translation>BRANCHE CADETTE</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BRANCHE_PRINCIPALE</source>
        <translation>BRANCHE PRINCIPALE</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_INCONNU</source>
        <translation>un conjoint inconnu</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_EDITION</source>
        <translation>Édité le %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DEDICACE_PLACEHOLDER</source>
        <translation>Écrivez ici votre dédicace.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DEDICACE_TITRE</source>
        <translation>Dédicace</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_ALBUM</source>
        <translation>Enfants de %1 et %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_UNION</source>
        <translation>Enfants :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_UNIONS_F</source>
        <translation>Enfants de %1 et %2 :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_UNIONS_M</source>
        <translation>Enfants de %1 et %2 :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EXTINCTION_BRANCHE</source>
        <translation>Cette branche s'est éteinte avec %1 en %2.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_LIVRE_ASC</source>
        <translation>Livre d'ascendance %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FICHIER_LIVRE_DESC</source>
        <translation>Livre de descendance %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_GEN_X</source>
        <translation>Génération %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_HEADER_ALBUM</source>
        <translation>Album photos</translation>
    </message>
    <message>
        <source>KLLOC_DOC_HEADER_ASCENDANCE</source>
        <translation>Ascendance</translation>
    </message>
    <message>
        <source>KLLOC_DOC_HEADER_DESCENDANCE</source>
        <translation>Descendance</translation>
    </message>
    <message>
        <source>KLLOC_DOC_HEADER_SOMMAIRE</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INTRO_PLACEHOLDER</source>
        <translation>Écrivez ici l'introduction de votre livre.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INTRO_TITRE</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MERCI_PLACEHOLDER</source>
        <translation>Écrivez ici vos remerciements.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MERCI_TITRE</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_SUIT_EN_X</source>
        <translation>, qui suit en génération %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOMMAIRE</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOUS_BRANCHE_L1</source>
        <translation>SOUS-BRANCHE </translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOUS_BRANCHE_L2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOUS_BRANCHE_PUIS</source>
        <translation> puis </translation>
    </message>
    <message>
        <source>KLLOC_DOC_SS_BRANCHE_INCONNUS</source>
        <translation>conjoint inconnu</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE_ALBUM</source>
        <translation>Album photos</translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION_ALBUM</source>
        <translation>Union de %1 et %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_VOIR_BIO</source>
        <translation> (voir %1)</translation>
    </message>
</context>
</TS>
