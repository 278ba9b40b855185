<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_TOOLBAR_AJOUTER</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_COHERENCE</source>
        <translation>Check the consistency of the centre person</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_LIEUX</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_MEDIAS</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_NOMS</source>
        <translation>Surnames</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_PRENOMS</source>
        <translation>First Names</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_PROFESSIONS</source>
        <translation>Occupations</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICO_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DICTIONNAIRES</source>
        <translation>Dictionaries</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_DOUBLONS</source>
        <translation>Duplicates…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NEW_ENFANT</source>
        <translation>New Child…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NEW_MERE</source>
        <translation>New Mother…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NEW_PERE</source>
        <translation>New Father…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NEW_UNION</source>
        <translation>New Spouse…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_NOTES</source>
        <translation>Notes of the centre person and of the unions</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_RECHERCHER</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_RECH_INDIVIDU</source>
        <translation>Find a Person</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_RECH_NUMERO</source>
        <translation>Find by Number…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_RECH_QZ</source>
        <translation>Search in the Publishing Application…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPRIMER</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_ENFANT</source>
        <translation>Remove the Selected Child</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_MERE</source>
        <translation>Remove the Mother</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_PC</source>
        <translation>Delete the Centre Person…</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_PERE</source>
        <translation>Remove the Father</translation>
    </message>
    <message>
        <source>KLLOC_TOOLBAR_SUPPR_UNION</source>
        <translation>Remove the Selected Union</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_CONJOINT</source>
        <translation>New Spouse</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_ENFANT</source>
        <translation>New Child</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_INDI</source>
        <translation>New Person</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_MERE</source>
        <translation>New Mother</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_NEW_PERE</source>
        <translation>New Father</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_SUPPR_MERE</source>
        <translation>Remove Mother</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_SUPPR_PC</source>
        <translation>Delete Person</translation>
    </message>
    <message>
        <source>KLLOC_UNDO_SUPPR_PERE</source>
        <translation>Remove Father</translation>
    </message>
</context>
</TS>
