<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_AUCUN_AUTRE_CONJOINT</source>
        <translation>%1 has no other spouse</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_ASC</source>
        <translation>Ancestors</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_AUTRE_CONJOINTS_ENFANTS_CAP</source>
        <translation>OTHER SPOUSES AND CHILDREN</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CHRONO</source>
        <translation>Chronology</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CHRONO_CAP</source>
        <translation>CHRONOLOGY</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CONJOINTS_CAP</source>
        <translation>SPOUSES</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CONJOINTS_ENFANTS</source>
        <translation>Spouses and children</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CONJOINTS_ENFANTS_CAP</source>
        <translation>SPOUSES AND CHILDREN</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_COUPLE</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_COUVERTURE</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_DESC</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_ENFANTS</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_ENFANTS_CAP</source>
        <translation>CHILDREN</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_FRATRIE</source>
        <translation>Siblings</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_FRATRIE_CAP</source>
        <translation>SIBLINGS</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_INDIVIDU</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_NOTES</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_NOTES_CAP</source>
        <translation>NOTES</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PARENTS</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PARENTS_CAP</source>
        <translation>PARENTS</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PERSONNES_LIEES</source>
        <translation>Related persons</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PERSONNES_LIEES_CAP</source>
        <translation>RELATED PERSONS</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PHOTOS</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PHOTOS_CAP</source>
        <translation>PICTURES</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_SOURCES</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_SOURCES_CAP</source>
        <translation>SOURCES</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_SOMMAIRE</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_NON_CITE</source>
        <translation>Spouse not named</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUPLE</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DESC_1</source>
        <translation>1 child: %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DESC_NB</source>
        <translation>%1 children: %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_D_OU</source>
        <translation>Children:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EST_CITE</source>
        <translation>Person mentioned:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EST_CITEE</source>
        <translation>Person mentioned:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EVENTS_COUPLE</source>
        <translation>Events of the couple</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EVENTS_PERSO</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILIATION</source>
        <translation>Filiation</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FORMAT_EVT</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INCONNU</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INCONNUE</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MODELE_CLASSIQUE</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MODELE_SOBRE</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTE_DE</source>
        <translation>Note on %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTE_FAM</source>
        <translation>Note on the union</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTE_INDI</source>
        <translation>Note on the person</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NUM_GEN_SHORT</source>
        <translation>gen. %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANS_DESC</source>
        <translation>No descendants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANS_DESC_CONNUE</source>
        <translation>No known descendants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SONT_CITEES</source>
        <translation>People mentioned:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SONT_CITES</source>
        <translation>People mentioned:</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOURCE</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOURCE_PL</source>
        <translation>Sources: %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STATUT</source>
        <translation>Status</translation>
    </message>
</context>
</TS>
