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
        <source>KLLOC_DOC_AUTRES_UNIONS</source>
        <translation>Autres unions de %1 :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_NON_CITE</source>
        <translation>conjoint non cité</translation>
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
        <source>KLLOC_DOC_SOMMAIRE</source>
        <translation>Sommaire</translation>
    </message>
</context>
</TS>
