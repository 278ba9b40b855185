<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALARBRE_ONGLET_DISPOSITION</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_ONGLET_GRAPHISME</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_ESPACE_CASES</source>
        <translation>Espace entre les cases</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_ESPACE_GENERATIONS</source>
        <translation>Espace entre les générations</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_IMPRIMER_LIGNES_VIDES</source>
        <translation>Imprimer les lignes vides</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_LARGEUR_FIXE</source>
        <translation>Cases de même largeur</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_THEME</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_BTN_THEMES</source>
        <translation>Thèmes…</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_CADRE</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_FOND</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_LARGEUR_CADRE</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_OMBRE</source>
        <translation>Ombre des cases</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_OMBRE_ANGLE</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_OMBRE_ASPECT</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_OMBRE_OPACITE</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_SILHOUETTE</source>
        <translation>Silhouette si pas de photo</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_CENTRER</source>
        <translation>Centrer l’arbre</translation>
    </message>
</context>
</TS>
