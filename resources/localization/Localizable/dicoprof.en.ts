<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ADD_VARIANTE</source>
        <translation>Add a variant to “%1”</translation>
    </message>
    <message>
        <source>KLLOC_DICOPROF_COL_PROFESSION</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>KLLOC_DICO_AJOUTER_VARIANTE</source>
        <translation>Add a variant…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_COMMENCE_PAR</source>
        <translation>Begins with</translation>
    </message>
    <message>
        <source>KLLOC_DICO_CONTIENT</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>KLLOC_DICO_DISSOUDRE_GROUPE</source>
        <translation>Dissolve the group</translation>
    </message>
    <message>
        <source>KLLOC_DICO_ECHEC</source>
        <translation>The change could not be made</translation>
    </message>
    <message>
        <source>KLLOC_DICO_ECHEC_MSG</source>
        <translation>The family file was left as it was.</translation>
    </message>
    <message>
        <source>KLLOC_DICO_IMPRIMER</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_INDIVIDU</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>KLLOC_DICO_MODIFIER</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NON_UTILISES</source>
        <translation>Unused only</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NOTE_PRIVEE</source>
        <translation>Private note</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NOUVEAU</source>
        <translation>New…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_OPTIONS</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>KLLOC_DICO_OPTION_SUPPRIMER_VARIANTES</source>
        <translation>Remove all variant groups…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_PRINCIPAL</source>
        <translation>Principal entry:</translation>
    </message>
    <message>
        <source>KLLOC_DICO_PROFESSIONS</source>
        <translation>Occupations</translation>
    </message>
    <message>
        <source>KLLOC_DICO_RECHERCHE</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KLLOC_DICO_REMPLACER</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>KLLOC_DICO_REMPLACER_PAR</source>
        <translation>Replace by…</translation>
    </message>
    <message>
        <source>KLLOC_DICO_RETIRER_VARIANTE</source>
        <translation>Take out of the group</translation>
    </message>
    <message>
        <source>KLLOC_DICO_SUPPRIMER</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>KLLOC_EVENEMENT_LOWER</source>
        <translation>event</translation>
    </message>
    <message>
        <source>KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_FEMININ</source>
        <translation>A principal %1 cannot be replaced: take its variants out of its group first, or choose a variant.</translation>
    </message>
    <message>
        <source>KLLOC_NB_NAISSANCES</source>
        <translation>Births</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION</source>
        <translation>occupation</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EVTS_LIES</source>
        <translation>%1 births of people practising “%2”, from %3 to %4</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EVTS_LIES_UNE_DATE</source>
        <translation>%1 births of people practising “%2”, all in %3</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_EVT_LIE</source>
        <translation>One birth of a person practising “%1”, in %2</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_NOMBRE_UTILISATIONS</source>
        <translation>“%1”: %2 person</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>“%1”: %2 people</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_NO_EVT_LIE</source>
        <translation>No dated birth of people practising “%1”</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Remove unused occupations…</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMOVE_1_MSG</source>
        <translation>Remove the unused occupation “%1”?</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMOVE_NO_UNUSED_MSG</source>
        <translation>Every occupation of the file is practised by someone: there is nothing to remove.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMOVE_UNUSED_MSG</source>
        <translation>Remove the %1 occupations that nobody practises?</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMPLACEMENT_PAR_PROFESSION</source>
        <translation>Replace the occupation “%1” by:</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMPLACER_MSG</source>
        <translation>Replace “%1” by “%2” in the occupation of %3 person? “%1” will be removed.</translation>
    </message>
    <message>
        <source>KLLOC_PROFESSION_REMPLACER_MSG_PLURIEL</source>
        <translation>Replace “%1” by “%2” in the occupations of %3 persons? “%1” will be removed.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_ALL_VARIANTES_MSG</source>
        <translation>Do you really want to dissolve every variant group of this dictionary?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_GROUP_VARIANTES_MSG</source>
        <translation>Do you really want to remove all the variants tied to “%1”?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_PROFESSION</source>
        <translation>Remove occupation</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_PROFESSION_MSG</source>
        <translation>Do you really want to remove the occupation “%1”? People keep it in their texts.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_VARIANTE</source>
        <translation>Remove variant</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_VARIANTES</source>
        <translation>Remove variants</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_VARIANTE_MSG</source>
        <translation>Do you really want to take the variant “%1” out of its group?</translation>
    </message>
</context>
</TS>
