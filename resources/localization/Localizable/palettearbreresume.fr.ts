<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_IDENTITE</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_NOM</source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_PREFIX</source>
        <translation>Préfixe : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_SUFFIXE</source>
        <translation>Suffixe : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_PRENOM</source>
        <translation>Prénoms : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_SURNOM</source>
        <translation>Surnom : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_PROFESSION</source>
        <translation>Profession : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_TITRE</source>
        <translation>Titre : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_DATE</source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_LIEU</source>
        <translation>Lieu : </translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_PALETTE_INFOS_LABEL_EVENT_UNION</source>
        <translation>%1 avec %2</translation>
    </message>
</context>
</TS>
