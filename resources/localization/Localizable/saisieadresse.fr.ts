<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_INDIVIDU</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>KLLOC_MENU_MODIFIER_ADRESSE</source>
        <translation>Modifier l'adresse…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_ADRESSE</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_ADRESSE2_ACTIVEE</source>
        <translation>Seconde adresse utilisée</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_CODE_POSTAL</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_DEPARTEMENT</source>
        <translation>Département :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_ECHEC</source>
        <translation>L'adresse n'a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_EMAIL</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_EMAIL2</source>
        <translation>Second e-mail :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_EXISTE</source>
        <translation>Cette adresse existe déjà</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_EXISTE_MSG</source>
        <translation>Une autre adresse a exactement les mêmes champs : %1. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_FAX</source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_INDIVIDUS</source>
        <translation>Personnes à cette adresse</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_NOMS</source>
        <translation>Noms :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_PAGE_WEB</source>
        <translation>Page web :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_PAYS</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_PRIVE</source>
        <translation>Adresse privée</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_SANS_TEXTE</source>
        <translation>sans texte</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_TEL</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_TEL_PORTABLE</source>
        <translation>Portable :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_TEL_PRO</source>
        <translation>Téléphone professionnel :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_TITRE</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_VILLE</source>
        <translation>Ville :</translation>
    </message>
</context>
</TS>
