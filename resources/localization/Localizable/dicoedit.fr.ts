<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ANNUL_FORMAT</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_CASSE_UTILISATEUR</source>
        <translation>Conserver la casse saisie</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_COULEURS</source>
        <translation>Couleurs…</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_ECHEC_ENREGISTREMENT</source>
        <translation>L'entrée n'a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_ECHEC_ENREGISTREMENT_MSG</source>
        <translation>Rien n'a été modifié dans le fichier familial.</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_NOM</source>
        <translation>Patronyme :</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_NOTE</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_NOTE_PRIVEE</source>
        <translation>Note confidentielle</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_POLICE</source>
        <translation>Polices…</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_PRENOM</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_PROFESSION</source>
        <translation>Profession :</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_SEXE_DEFAUT</source>
        <translation>Sexe habituel :</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_SEXE_FEMININ</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_SEXE_INDETERMINE</source>
        <translation>Indéterminé</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_SEXE_MASCULIN</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_TITRE_NOM</source>
        <translation>Patronyme</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_TITRE_PRENOM</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>KLLOC_DICOEDIT_TITRE_PROFESSION</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_DUPLICATE_NOM_MSG</source>
        <translation>Si vous désirez utiliser ce patronyme, utilisez la fonction de fusion de patronymes.</translation>
    </message>
    <message>
        <source>KLLOC_DUPLICATE_PRENOM_MSG</source>
        <translation>Si vous désirez utiliser ce prénom, remplacez l'un des prénoms par l'autre dans le dictionnaire des prénoms.</translation>
    </message>
    <message>
        <source>KLLOC_DUPLICATE_PROFESSION_MSG</source>
        <translation>Deux libellés qui ne diffèrent que par la casse ou les accents sont la même profession ; pour utiliser ce libellé, remplacez l'une des professions par l'autre dans le dictionnaire des professions.</translation>
    </message>
    <message>
        <source>KLLOC_ERREUR_FORMAT</source>
        <translation>Erreur de format</translation>
    </message>
    <message>
        <source>KLLOC_NOM_EXISTE</source>
        <translation>Ce patronyme existe déjà.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_NON_VIDE</source>
        <translation>Le patronyme ne peut pas être vide.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_ERREUR_PARENTHESE</source>
        <translation>Un prénom ne peut pas contenir de parenthèse.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EXCEPTION</source>
        <translation>« %1 » ne peut pas être un prénom.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EXISTE</source>
        <translation>Ce prénom existe déjà.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_MULTIPLE</source>
        <translation>Un seul prénom peut être saisi.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_MULTIPLE_MSG</source>
        <translation>Une entrée du dictionnaire des prénoms ne contient qu'un prénom ; les parties d'un prénom composé sont liées par un trait d'union ou un point.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_VIDE</source>
        <translation>Le prénom est vide.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EXISTE</source>
        <translation>Cette profession existe déjà.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_VIDE</source>
        <translation>La profession est vide.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_VIDE_MSG</source>
        <translation>Saisissez le libellé de la profession.</translation>
    </message>
</context>
</TS>
