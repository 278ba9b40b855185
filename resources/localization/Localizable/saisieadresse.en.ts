<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_MENU_INDIVIDU</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_MENU_MODIFIER_ADRESSE</source>
        <translation>Edit Address…</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_ADRESSE</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_ADRESSE2_ACTIVEE</source>
        <translation>Second address in use</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_CODE_POSTAL</source>
        <translation>Post code:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_DEPARTEMENT</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_ECHEC</source>
        <translation>The address could not be saved</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_EMAIL</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_EMAIL2</source>
        <translation>Second e-mail:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_EXISTE</source>
        <translation>This address already exists</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_EXISTE_MSG</source>
        <translation>Another address has exactly the same fields: %1. Nothing was saved.</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_FAX</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_INDIVIDUS</source>
        <translation>Persons at this address</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_NOMS</source>
        <translation>Names:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_PAGE_WEB</source>
        <translation>Web page:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_PAYS</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_PRIVE</source>
        <translation>Private address</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_SANS_TEXTE</source>
        <translation>no text</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_TEL</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_TEL_PORTABLE</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_TEL_PRO</source>
        <translation>Work telephone:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_TITRE</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>KLLOC_SAISIEADRESSE_VILLE</source>
        <translation>Town:</translation>
    </message>
</context>
</TS>
