<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_PALARBRE_ONGLET_DISPOSITION</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_ONGLET_GRAPHISME</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_ESPACE_CASES</source>
        <translation>Space between boxes</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_ESPACE_GENERATIONS</source>
        <translation>Space between generations</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_IMPRIMER_LIGNES_VIDES</source>
        <translation>Print empty rows</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_LARGEUR_FIXE</source>
        <translation>Same width for every box</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_THEME</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_BTN_THEMES</source>
        <translation>Themes…</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_CADRE</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_FOND</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_LARGEUR_CADRE</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_OMBRE</source>
        <translation>Box shadow</translation>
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
        <translation>Opacity</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_SILHOUETTE</source>
        <translation>Silhouette without photo</translation>
    </message>
    <message>
        <source>KLLOC_PALARBRE_CENTRER</source>
        <translation>Centre the tree</translation>
    </message>
</context>
</TS>
