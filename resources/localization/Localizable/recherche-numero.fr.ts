<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_RECHERCHENUM</source>
        <translation>Aucune personne n'a de numéro utilisateur commençant par ce texte.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_RECHERCHENUMSOSA</source>
        <translation>Aucune personne n'a ce numéro Sosa. Tapez un nombre entier supérieur à 0.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_RECHERCHENUM_ERREUR</source>
        <translation>Le fichier familial n'a pas pu être consulté.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_TITRE_RECHERCHENUM</source>
        <translation>Aucune personne trouvée</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHENUM_LABEL_NUMERO</source>
        <translation>Le numéro commence par :</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHENUM_LABEL_SOSA</source>
        <translation>Numéro Sosa :</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHENUM_ONGLET_NUMERO</source>
        <translation>Numéro utilisateur</translation>
    </message>
    <message>
        <source>KLLOC_RECHERCHENUM_ONGLET_SOSA</source>
        <translation>Numéro Sosa</translation>
    </message>
</context>
</TS>
