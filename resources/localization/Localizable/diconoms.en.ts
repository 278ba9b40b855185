<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DICONOMS_COL_NOM</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_DICONOMS_COL_PRENOM</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>KLLOC_DICONOMS_COL_SEXE</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>KLLOC_DICONOMS_LABEL_NOM</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>KLLOC_DICONOMS_LABEL_PRENOM</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>KLLOC_DICO_NOMS</source>
        <translation>Surnames</translation>
    </message>
    <message>
        <source>KLLOC_DICO_PRENOMS</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_MASCULIN</source>
        <translation>The principal %1 of a group of variants cannot be replaced. Dissolve its group first.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_EVTS_LIES</source>
        <translation>%1 births for the surname %2, from %3 to %4</translation>
    </message>
    <message>
        <source>KLLOC_NOM_EVTS_LIES_UNE_DATE</source>
        <translation>%1 births for the surname %2, all in %3</translation>
    </message>
    <message>
        <source>KLLOC_NOM_EVT_LIE</source>
        <translation>One birth for the surname %1, in %2</translation>
    </message>
    <message>
        <source>KLLOC_NOM_NOMBRE_UTILISATIONS</source>
        <translation>%1: %2 bearer</translation>
    </message>
    <message>
        <source>KLLOC_NOM_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>%1: %2 bearers</translation>
    </message>
    <message>
        <source>KLLOC_NOM_NO_EVT_LIE</source>
        <translation>No dated birth for the surname %1</translation>
    </message>
    <message>
        <source>KLLOC_NOM_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Remove the surnames nobody bears…</translation>
    </message>
    <message>
        <source>KLLOC_NOM_PORTE_MSG</source>
        <translation>The surname “%1” is borne by somebody: it is not removed.</translation>
    </message>
    <message>
        <source>KLLOC_NOM_REMPLACEMENT_PAR_NOM</source>
        <translation>Replace the surname “%1” by:</translation>
    </message>
    <message>
        <source>KLLOC_NOM_REMPLACER_QUESTION</source>
        <translation>Replace the surname “%1” by “%2”? Its bearers (%3) will bear “%2”, and “%1” will be removed.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOMS_REMPLACEMENT_PAR_PRENOM</source>
        <translation>Replace the first name “%1” by:</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EVTS_LIES</source>
        <translation>%1 births for the first name %2, from %3 to %4</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EVTS_LIES_UNE_DATE</source>
        <translation>%1 births for the first name %2, all in %3</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_EVT_LIE</source>
        <translation>One birth for the first name %1, in %2</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_NOMBRE_UTILISATIONS</source>
        <translation>%1: %2 bearer</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>%1: %2 bearers</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_NON_VIDE</source>
        <translation>A first name cannot be empty.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_NO_EVT_LIE</source>
        <translation>No dated birth for the first name %1</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Remove the first names nobody bears…</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_PORTE_MSG</source>
        <translation>The first name “%1” is borne by somebody: it is not removed.</translation>
    </message>
    <message>
        <source>KLLOC_PRENOM_REMPLACER_QUESTION</source>
        <translation>Replace the first name “%1” by “%2”? Its bearers (%3) will bear “%2”, and “%1” will be removed.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NOM</source>
        <translation>Remove a surname</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NOM_MSG</source>
        <translation>Do you really want to remove the surname “%1”?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_NOM_MSG</source>
        <translation>Every surname is borne by someone: there is nothing to remove.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_PRENOM_MSG</source>
        <translation>Every first name is borne by someone: there is nothing to remove.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_PRENOM</source>
        <translation>Remove a first name</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_PRENOM_MSG</source>
        <translation>Do you really want to remove the first name “%1”?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_NOM_MSG</source>
        <translation>Do you really want to remove the %1 surnames that nobody bears?</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_PRENOM_MSG</source>
        <translation>Do you really want to remove the %1 first names that nobody bears?</translation>
    </message>
</context>
</TS>
