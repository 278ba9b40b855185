<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DE</source>
        <translation>in the </translation>
    </message>
    <message>
        <source>KLLOC_DE_TO</source>
        <translation>to the </translation>
    </message>
    <message>
        <source>KLLOC_D_APOS</source>
        <translation>in the </translation>
    </message>
    <message>
        <source>KLLOC_INFOS_TEMOIN</source>
        <translation>Person: %1</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_AGE_ACTE</source>
        <translation>Age stated:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_AGE_REEL</source>
        <translation>Actual age:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_CHOISIR</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_CONFIDENTIEL</source>
        <translation>Confidential</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_CREER</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_EXISTANTS</source>
        <translation>Persons in the file</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_IDENTITE</source>
        <translation>New person</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_INFOS</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_MARQUE</source>
        <translation>Marked</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_NOM</source>
        <translation>Surname:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_NOTE</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_ONGLET_LIEN</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_ONGLET_ROLE</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_PRENOMS</source>
        <translation>First names:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_PROFESSION</source>
        <translation>Occupation:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_ROLE</source>
        <translation>Role:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SANS_ALLIANCE</source>
        <translation>No union</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SANS_POSTERITE</source>
        <translation>No issue</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SECONDAIRE</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SENS</source>
        <translation>Reverse the direction</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SEXE</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SIGNATURE</source>
        <translation>Signature:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_TITRE</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_TYPE_LIEN</source>
        <translation>Kind of link:</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_AJOUT_TEMOIN</source>
        <translation>Add a person %1%2 of %3</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_CHOISIR_LIEN_INDI</source>
        <translation>New link with %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_MODIF_LIEN_INDI</source>
        <translation>Link with %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_MODIF_TEMOIN</source>
        <translation>Person %1%2 of %3</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_SAISIE_LIEN_INDI</source>
        <translation>Link between two persons</translation>
    </message>
</context>
</TS>
