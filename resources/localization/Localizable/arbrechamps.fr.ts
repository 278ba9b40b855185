<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_0</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_1</source>
        <translation>Numéro - Nom</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_10</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_100</source>
        <translation>Séparateur 1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_101</source>
        <translation>Séparateur 2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_102</source>
        <translation>Séparateur 3</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_103</source>
        <translation>Séparateur 4</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_104</source>
        <translation>Séparateur 5</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_105</source>
        <translation>Séparateur 6</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_11</source>
        <translation>Date-lieu de naissance</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_12</source>
        <translation>Lieu de décès</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_13</source>
        <translation>Date de décès</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_14</source>
        <translation>Date-lieu de décès</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_15</source>
        <translation>Dates naissance-décès</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_150</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_151</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_152</source>
        <translation>Numéro - Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_16</source>
        <translation>N° - Nom - Prénoms (N-D)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_2</source>
        <translation>Numéro - Nom - Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_3</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_4</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_5</source>
        <translation>Nom - Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_50</source>
        <translation>Date d'union</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_51</source>
        <translation>Lieu d'union</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_52</source>
        <translation>Date-lieu d'union</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_53</source>
        <translation>Dates BMS</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_54</source>
        <translation>(x) Nom Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_55</source>
        <translation>Date-lieu union - (Type)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_56</source>
        <translation>(x) Nom Prénoms (N-D)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_6</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_7</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_8</source>
        <translation>Profession - Titre</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_9</source>
        <translation>Lieu de naissance</translation>
    </message>
</context>
</TS>
