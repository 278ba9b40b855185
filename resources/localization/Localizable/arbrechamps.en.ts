<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_0</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_1</source>
        <translation>Number - Surname</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_10</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_100</source>
        <translation>Separator 1</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_101</source>
        <translation>Separator 2</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_102</source>
        <translation>Separator 3</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_103</source>
        <translation>Separator 4</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_104</source>
        <translation>Separator 5</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_105</source>
        <translation>Separator 6</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_11</source>
        <translation>Date and place of birth</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_12</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_13</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_14</source>
        <translation>Date and place of death</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_15</source>
        <translation>Dates of birth and death</translation>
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
        <translation>Number - First names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_16</source>
        <translation>No. - Surname - First names (B-D)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_2</source>
        <translation>Number - Surname - First names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_3</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_4</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_5</source>
        <translation>Surname - First names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_50</source>
        <translation>Date of union</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_51</source>
        <translation>Place of union</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_52</source>
        <translation>Date and place of union</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_53</source>
        <translation>Dates of birth, union and death</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_54</source>
        <translation>(x) Surname First names</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_55</source>
        <translation>Date and place of union - (Type)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_56</source>
        <translation>(x) Surname First names (B-D)</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_6</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_7</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_8</source>
        <translation>Occupation - Title</translation>
    </message>
    <message>
        <source>KLLOC_ARBRE_CHAMP_LABEL_9</source>
        <translation>Place of birth</translation>
    </message>
</context>
</TS>
