<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_ALERT_ANCIENNE_VERSION_MESS</source>
        <translation>Ce fichier d’arbre a été créé par une version de test du programme et ne peut pas être ouvert par cette version.</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_FICHIER_ILLISIBLE</source>
        <translation>Ce fichier d’arbre ne peut pas être lu : il est endommagé ou n’est pas un fichier d’arbre.</translation>
    </message>
</context>
</TS>
