<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_NOYAU_LIEN_CONJOINT</source>
        <translation>Ajouter un conjoint</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_ENFANT</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_GM</source>
        <translation>Ajouter une grand-mère</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_GP</source>
        <translation>Ajouter un grand-père</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_MERE</source>
        <translation>Ajouter la mère</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_LIEN_PERE</source>
        <translation>Ajouter le père</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_NOTE_UNION</source>
        <translation>Note de l'union sélectionnée</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_ONGLET_LIENS</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TIP_AJOUT_LIEN</source>
        <translation>Ajouter un lien vers une personne</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TIP_EDIT_LIEN</source>
        <translation>Modifier le lien sélectionné</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TIP_NAVIGUE_LIEN</source>
        <translation>Aller à la personne liée</translation>
    </message>
    <message>
        <source>KLLOC_NOYAU_TIP_SUPPR_LIEN</source>
        <translation>Supprimer le lien sélectionné</translation>
    </message>
</context>
</TS>
