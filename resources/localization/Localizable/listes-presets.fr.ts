<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DE_FOR</source>
        <translation>de</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ENREGISTRER</source>
        <translation>Enregistrer </translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ENREGISTRER_SOUS</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ERREUR_CHARGEMENT_PRESET</source>
        <translation>Le modèle « %1 » n'a pas pu être lu ; la liste garde ses réglages.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NOM_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NOM_OK</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NOM_QUESTION</source>
        <translation>Nom du nouveau modèle (au moins 4 caractères) :</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NOM_TITRE</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_SUPPRIMER</source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_SOUS</source>
        <translation>Un modèle nommé « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_SOUS_AIDE</source>
        <translation>Le remplacer écrase ses réglages.</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_SOUS_ERREUR_CARACTERES</source>
        <translation>Le nom d'un modèle ne peut pas contenir « : ».</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_SOUS_ERREUR_CARACTERES_AIDE</source>
        <translation>Choisissez un autre nom, sans deux-points.</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_SUPPRESSION</source>
        <translation>Voulez-vous supprimer le modèle « %1 » ?</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_SUPPRESSION_AIDE</source>
        <translation>Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRIMER</source>
        <translation>Supprimer</translation>
    </message>
</context>
</TS>
