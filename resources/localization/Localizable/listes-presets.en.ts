<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DE_FOR</source>
        <translation>of</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ENREGISTRER</source>
        <translation>Save </translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ENREGISTRER_SOUS</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_ERREUR_CHARGEMENT_PRESET</source>
        <translation>The preset “%1” could not be read; the list keeps its settings.</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NOM_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NOM_OK</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NOM_QUESTION</source>
        <translation>Name of the new preset (at least 4 characters):</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_NOM_TITRE</source>
        <translation>Save the preset as</translation>
    </message>
    <message>
        <source>KLLOC_LISTES_SUPPRIMER</source>
        <translation>Delete </translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_SOUS</source>
        <translation>A preset named “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_SOUS_AIDE</source>
        <translation>Replacing it overwrites its settings.</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_SOUS_ERREUR_CARACTERES</source>
        <translation>A preset name cannot contain “:”.</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_ENREGISTREMENT_SOUS_ERREUR_CARACTERES_AIDE</source>
        <translation>Choose another name, without a colon.</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_SUPPRESSION</source>
        <translation>Do you want to delete the preset “%1”?</translation>
    </message>
    <message>
        <source>KLLOC_LISTE_SUPPRESSION_AIDE</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message>
        <source>KLLOC_SUPPRIMER</source>
        <translation>Delete</translation>
    </message>
</context>
</TS>
