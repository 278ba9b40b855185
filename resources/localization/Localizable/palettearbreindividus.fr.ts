<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALARBREINDIS_NOM</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_PRENOM</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE_TOUS</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE_HOMMES</source>
        <translation>Hommes</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE_FEMMES</source>
        <translation>Femmes</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_SEXE_INDETERMINE</source>
        <translation>Indéterminé</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_EFFACER</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>KLLOC_PALARBREINDIS_EFFACER_TIP</source>
        <translation>Effacer la recherche et afficher toutes les personnes</translation>
    </message>
</context>
</TS>
