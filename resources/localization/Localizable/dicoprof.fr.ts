<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ADD_VARIANTE</source>
        <translation>Ajouter une variante à « %1 »</translation>
    </message>
    <message>
        <source>KLLOC_DICOPROF_COL_PROFESSION</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_DICO_AJOUTER_VARIANTE</source>
        <translation>Ajouter une variante…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_COMMENCE_PAR</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>KLLOC_DICO_CONTIENT</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>KLLOC_DICO_DISSOUDRE_GROUPE</source>
        <translation>Dissoudre le groupe</translation>
    </message>
    <message>
        <source>KLLOC_DICO_ECHEC</source>
        <translation>La modification n’a pas pu être faite</translation>
    </message>
    <message>
        <source>KLLOC_DICO_ECHEC_MSG</source>
        <translation>Le fichier familial est resté tel qu’il était.</translation>
    </message>
    <message>
        <source>KLLOC_DICO_IMPRIMER</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_INDIVIDU</source>
        <translation>Individu</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MODIFIER</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NON_UTILISES</source>
        <translation>Non utilisés seulement</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NOTE_PRIVEE</source>
        <translation>Note privée</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NOUVEAU</source>
        <translation>Nouveau…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_OPTIONS</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>KLLOC_DICO_OPTION_SUPPRIMER_VARIANTES</source>
        <translation>Supprimer tous les groupes de variantes…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_PRINCIPAL</source>
        <translation>Entrée principale :</translation>
    </message>
    <message>
        <source>KLLOC_DICO_PROFESSIONS</source>
        <translation>Professions</translation>
    </message>
    <message>
        <source>KLLOC_DICO_RECHERCHE</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KLLOC_DICO_REMPLACER</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>KLLOC_DICO_REMPLACER_PAR</source>
        <translation>Remplacer par…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_RETIRER_VARIANTE</source>
        <translation>Retirer du groupe</translation>
    </message>
    <message>
        <source>KLLOC_DICO_SUPPRIMER</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>KLLOC_EVENEMENT_LOWER</source>
        <translation>événement</translation>
    </message>
    <message>
        <source>KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_FEMININ</source>
        <translation>Une %1 principale ne peut pas être remplacée : retirez d’abord ses variantes de son groupe, ou choisissez une variante.</translation>
    </message>
    <message>
        <source>KLLOC_NB_NAISSANCES</source>
        <translation>Naissances</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION</source>
        <translation>profession</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EVTS_LIES</source>
        <translation>%1 naissances de personnes exerçant « %2 », de %3 à %4</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EVTS_LIES_UNE_DATE</source>
        <translation>%1 naissances de personnes exerçant « %2 », toutes en %3</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EVT_LIE</source>
        <translation>Une naissance d’une personne exerçant « %1 », en %2</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_NOMBRE_UTILISATIONS</source>
        <translation>« %1 » : %2 individu</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>« %1 » : %2 individus</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_NO_EVT_LIE</source>
        <translation>Aucune naissance datée de personnes exerçant « %1 »</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Supprimer les professions inutilisées…</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMOVE_1_MSG</source>
        <translation>Supprimer la profession inutilisée « %1 » ?</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMOVE_NO_UNUSED_MSG</source>
        <translation>Chaque profession du fichier est exercée par quelqu’un : il n’y a rien à supprimer.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMOVE_UNUSED_MSG</source>
        <translation>Supprimer les %1 professions que personne n’exerce ?</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMPLACEMENT_PAR_PROFESSION</source>
        <translation>Remplacer la profession « %1 » par :</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMPLACER_MSG</source>
        <translation>Remplacer « %1 » par « %2 » dans la profession de %3 individu ? « %1 » sera supprimée.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMPLACER_MSG_PLURIEL</source>
        <translation>Remplacer « %1 » par « %2 » dans les professions de %3 individus ? « %1 » sera supprimée.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_ALL_VARIANTES_MSG</source>
        <translation>Voulez-vous vraiment dissoudre tous les groupes de variantes de ce dictionnaire ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_GROUP_VARIANTES_MSG</source>
        <translation>Voulez-vous vraiment retirer toutes les variantes rattachées à « %1 » ?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_PROFESSION</source>
        <translation>Supprimer une profession</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_PROFESSION_MSG</source>
        <translation>Voulez-vous vraiment supprimer la profession « %1 » ? Les individus la gardent dans leurs textes.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_VARIANTE</source>
        <translation>Retirer une variante</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_VARIANTES</source>
        <translation>Retirer des variantes</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_VARIANTE_MSG</source>
        <translation>Voulez-vous vraiment retirer la variante « %1 » de son groupe ?</translation>
    </message>
</context>
</TS>
