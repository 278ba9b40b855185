<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DE</source>
        <translation>de </translation>
    </message>
    <message>
        <source>KLLOC_DE_TO</source>
        <translation>de </translation>
    </message>
    <message>
        <source>KLLOC_D_APOS</source>
        <translation>d'</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_TEMOIN</source>
        <translation>Personne : %1</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_AGE_ACTE</source>
        <translation>Âge déclaré :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_AGE_REEL</source>
        <translation>Âge réel :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_CHOISIR</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_CONFIDENTIEL</source>
        <translation>Confidentiel</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_CREER</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_EXISTANTS</source>
        <translation>Personnes du fichier</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_IDENTITE</source>
        <translation>Nouvelle personne</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_INFOS</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_MARQUE</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_NOM</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_NOTE</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_ONGLET_LIEN</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_ONGLET_ROLE</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_PRENOMS</source>
        <translation>Prénoms :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_PROFESSION</source>
        <translation>Profession :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_ROLE</source>
        <translation>Rôle :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SANS_ALLIANCE</source>
        <translation>Sans alliance</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SANS_POSTERITE</source>
        <translation>Sans postérité</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SECONDAIRE</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SENS</source>
        <translation>Inverser le sens</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SEXE</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_SIGNATURE</source>
        <translation>Signature :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_TITRE</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>KLLOC_SAISIETEMOIN_TYPE_LIEN</source>
        <translation>Type de lien :</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_AJOUT_TEMOIN</source>
        <translation>Nouvel intervenant %1%2 de %3</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_CHOISIR_LIEN_INDI</source>
        <translation>Nouveau lien avec %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_MODIF_LIEN_INDI</source>
        <translation>Lien avec %1</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_MODIF_TEMOIN</source>
        <translation>Intervenant %1%2 de %3</translation>
    </message>
    <message>
        <source>KLLOC_TITRE_SAISIE_LIEN_INDI</source>
        <translation>Lien entre deux personnes</translation>
    </message>
</context>
</TS>
