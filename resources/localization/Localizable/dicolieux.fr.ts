<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_DICOLIEUX_COL_CODE</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_DEPARTEMENT</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_EVENEMENT</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_LATITUDE</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_LONGITUDE</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_PAYS</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_REGION</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_VILLE</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_RECHERCHE_WEB</source>
        <translation>Rechercher sur le web</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_TAB_CARTE</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_TAB_UTILISATIONS</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_TAB_VARIANTES</source>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>KLLOC_DICO_LIEUX</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVTS_LIES</source>
        <translation>%1 événements datés à %2, de %3 à %4</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVTS_LIES_SANS_LIEU</source>
        <translation>%1 événements datés sans ville, de %2 à %3</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVTS_LIES_UNE_DATE</source>
        <translation>%1 événements datés à %2, en %3</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVT_LIE</source>
        <translation>1 événement daté à %1, en %2</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVT_LIE_SANS_LIEU</source>
        <translation>1 événement daté sans ville, en %1</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_NOMBRE_UTILISATIONS</source>
        <translation>« %1 » : %2 événement</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>« %1 » : %2 événements</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_NO_EVT_LIE</source>
        <translation>Aucun événement daté à %1</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_NO_EVT_LIE_SANS_LIEU</source>
        <translation>Aucun événement daté sans ville</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Supprimer les lieux inutilisés…</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_REMPLACEMENT_PAR_LIEU</source>
        <translation>Remplacer le lieu « %1 » par :</translation>
    </message>
    <message>
        <source>KLLOC_NB_EVENEMENTS</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_LIEU_MSG</source>
        <translation>Chaque lieu est utilisé par au moins un événement.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_LIEU_MSG</source>
        <translation>Les %1 lieux qu’aucun événement n’utilise seront supprimés.</translation>
    </message>
</context>
</TS>
