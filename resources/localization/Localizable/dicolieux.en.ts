<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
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
        <translation>County</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_EVENEMENT</source>
        <translation>Event</translation>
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
        <translation>Country</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_REGION</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_COL_VILLE</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_RECHERCHE_WEB</source>
        <translation>Look up on the web</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_TAB_CARTE</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_TAB_UTILISATIONS</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_DICOLIEUX_TAB_VARIANTES</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>KLLOC_DICO_LIEUX</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVTS_LIES</source>
        <translation>%1 dated events at %2, from %3 to %4</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVTS_LIES_SANS_LIEU</source>
        <translation>%1 dated events without a town, from %2 to %3</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVTS_LIES_UNE_DATE</source>
        <translation>%1 dated events at %2, in %3</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVT_LIE</source>
        <translation>1 dated event at %1, in %2</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_EVT_LIE_SANS_LIEU</source>
        <translation>1 dated event without a town, in %1</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_NOMBRE_UTILISATIONS</source>
        <translation>“%1”: %2 event</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_NOMBRE_UTILISATIONS_PLURIEL</source>
        <translation>“%1”: %2 events</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_NO_EVT_LIE</source>
        <translation>No dated event at %1</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_NO_EVT_LIE_SANS_LIEU</source>
        <translation>No dated event without a town</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_OPTION_SUPPRIMER_INUTILISE</source>
        <translation>Remove unused places…</translation>
    </message>
    <message>
        <source>KLLOC_LIEU_REMPLACEMENT_PAR_LIEU</source>
        <translation>Replace the place “%1” by:</translation>
    </message>
    <message>
        <source>KLLOC_NB_EVENEMENTS</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_NO_UNUSED_LIEU_MSG</source>
        <translation>Every place is used by at least one event.</translation>
    </message>
    <message>
        <source>KLLOC_REMOVE_UNUSED_LIEU_MSG</source>
        <translation>The %1 places that no event uses will be deleted.</translation>
    </message>
</context>
</TS>
