<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ANNUL_FORMAT</source>
        <translation>Undo the change</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_CASSE_UTILISATEUR</source>
        <translation>Keep the letter case as typed</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_COULEURS</source>
        <translation>Colours…</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_ECHEC_ENREGISTREMENT</source>
        <translation>The entry could not be saved.</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_ECHEC_ENREGISTREMENT_MSG</source>
        <translation>Nothing was changed in the family file.</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_NOM</source>
        <translation>Surname:</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_NOTE</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_NOTE_PRIVEE</source>
        <translation>Private note</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_POLICE</source>
        <translation>Fonts…</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_PRENOM</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_PROFESSION</source>
        <translation>Occupation:</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_SEXE_DEFAUT</source>
        <translation>Usual sex:</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_SEXE_FEMININ</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_SEXE_INDETERMINE</source>
        <translation>Undetermined</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_SEXE_MASCULIN</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_TITRE_NOM</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_TITRE_PRENOM</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_TITRE_PROFESSION</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_DUPLICATE_NOM_MSG</source>
        <translation>To use this surname, merge the two surnames with the replacement of the surname dictionary.</translation>
    </message>
    <message>
        <source>KLLOC_DUPLICATE_PRENOM_MSG</source>
        <translation>To use this first name, replace one first name by the other in the first-name dictionary.</translation>
    </message>
    <message>
        <source>KLLOC_DUPLICATE_PROFESSION_MSG</source>
        <translation>Two wordings that differ only in letter case or accents are the same profession; to use this wording, replace one profession by the other in the profession dictionary.</translation>
    </message>
    <message>
        <source>KLLOC_ERREUR_FORMAT</source>
        <translation>Format error</translation>
    </message>
    <message>
        <source>KLLOC_NOM_EXISTE</source>
        <translation>This surname already exists.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_NON_VIDE</source>
        <translation>The surname cannot be empty.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_ERREUR_PARENTHESE</source>
        <translation>A first name cannot contain a bracket.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EXCEPTION</source>
        <translation>“%1” cannot be a first name.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EXISTE</source>
        <translation>This first name already exists.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_MULTIPLE</source>
        <translation>Only one first name can be entered.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_MULTIPLE_MSG</source>
        <translation>An entry of the first-name dictionary holds one first name; join the parts of a compound first name with a hyphen or a full stop.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_VIDE</source>
        <translation>The first name is empty.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EXISTE</source>
        <translation>This profession already exists.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_VIDE</source>
        <translation>The profession is empty.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_VIDE_MSG</source>
        <translation>Type the wording of the profession.</translation>
    </message>
</context>
</TS>
