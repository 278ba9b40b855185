<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DICONOMS_COL_NOM</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_DICONOMS_COL_PRENOM</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>KLLOC_DICONOMS_COL_SEXE</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>KLLOC_DICONOMS_LABEL_NOM</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>KLLOC_DICONOMS_LABEL_PRENOM</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NOMS</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>KLLOC_DICO_PRENOMS</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_MASCULIN</source>
        <translation>Le %1 principal d’un groupe de variantes ne peut pas être remplacé. Dissolvez d’abord son groupe.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_EVTS_LIES</source>
        <translation>%1 naissances pour le nom %2, de %3 à %4</translation>
    </message>
    <message>
        <source>KLLOC_NOM_EVTS_LIES_UNE_DATE</source>
        <translation>%1 naissances pour le nom %2, toutes en %3</translation>
    </message>
    <message>
        <source>KLLOC_NOM_EVT_LIE</source>
        <translation>Une naissance pour le nom %1, en %2</translation>
    </message>
    <message>
        <source>KLLOC_NOM_NOMBRE_UTILISATIONS</source>
        <translation>%1 : %2 porteur</translation>
    </message>
    <message>
        <source>KLLOC_NOM_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>%1 : %2 porteurs</translation>
    </message>
    <message>
        <source>KLLOC_NOM_NO_EVT_LIE</source>
        <translation>Aucune naissance datée pour le nom %1</translation>
    </message>
    <message>
        <source>KLLOC_NOM_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Supprimer les noms que personne ne porte…</translation>
    </message>
    <message>
        <source>KLLOC_NOM_PORTE_MSG</source>
        <translation>Le nom « %1 » est porté par quelqu’un : il n’est pas supprimé.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_REMPLACEMENT_PAR_NOM</source>
        <translation>Remplacer le nom « %1 » par :</translation>
    </message>
    <message>
        <source>KLLOC_NOM_REMPLACER_QUESTION</source>
        <translation>Remplacer le nom « %1 » par « %2 » ? Ses porteurs (%3) porteront « %2 », et « %1 » sera supprimé.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOMS_REMPLACEMENT_PAR_PRENOM</source>
        <translation>Remplacer le prénom « %1 » par :</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EVTS_LIES</source>
        <translation>%1 naissances pour le prénom %2, de %3 à %4</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EVTS_LIES_UNE_DATE</source>
        <translation>%1 naissances pour le prénom %2, toutes en %3</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EVT_LIE</source>
        <translation>Une naissance pour le prénom %1, en %2</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_NOMBRE_UTILISATIONS</source>
        <translation>%1 : %2 porteur</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>%1 : %2 porteurs</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_NON_VIDE</source>
        <translation>Un prénom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_NO_EVT_LIE</source>
        <translation>Aucune naissance datée pour le prénom %1</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Supprimer les prénoms que personne ne porte…</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_PORTE_MSG</source>
        <translation>Le prénom « %1 » est porté par quelqu’un : il n’est pas supprimé.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_REMPLACER_QUESTION</source>
        <translation>Remplacer le prénom « %1 » par « %2 » ? Ses porteurs (%3) porteront « %2 », et « %1 » sera supprimé.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NOM</source>
        <translation>Supprimer un nom</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NOM_MSG</source>
        <translation>Voulez-vous vraiment supprimer le nom « %1 » ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_NOM_MSG</source>
        <translation>Chaque nom est porté par quelqu’un : il n’y a rien à supprimer.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_PRENOM_MSG</source>
        <translation>Chaque prénom est porté par quelqu’un : il n’y a rien à supprimer.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_PRENOM</source>
        <translation>Supprimer un prénom</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_PRENOM_MSG</source>
        <translation>Voulez-vous vraiment supprimer le prénom « %1 » ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_NOM_MSG</source>
        <translation>Voulez-vous vraiment supprimer les %1 noms que personne ne porte ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_PRENOM_MSG</source>
        <translation>Voulez-vous vraiment supprimer les %1 prénoms que personne ne porte ?</translation>
    </message>
</context>
</TS>
