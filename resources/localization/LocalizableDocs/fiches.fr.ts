<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_AUCUN_AUTRE_CONJOINT</source>
        <translation>%1 n'a pas d'autre conjoint</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_ASC</source>
        <translation>Ascendance</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_AUTRE_CONJOINTS_ENFANTS_CAP</source>
        <translation>AUTRES CONJOINTS ET ENFANTS</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CHRONO</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CHRONO_CAP</source>
        <translation>CHRONOLOGIE</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CONJOINTS_CAP</source>
        <translation>CONJOINTS</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CONJOINTS_ENFANTS</source>
        <translation>Conjoints et enfants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_CONJOINTS_ENFANTS_CAP</source>
        <translation>CONJOINTS ET ENFANTS</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_COUPLE</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_COUVERTURE</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_DESC</source>
        <translation>Descendance</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_ENFANTS</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_ENFANTS_CAP</source>
        <translation>ENFANTS</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_FRATRIE</source>
        <translation>Fratrie</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_FRATRIE_CAP</source>
        <translation>FRATRIE</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_INDIVIDU</source>
        <translation>Identité</translation>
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
        <translation>Personnes liées</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PERSONNES_LIEES_CAP</source>
        <translation>PERSONNES LIÉES</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PHOTOS</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BLOC_PHOTOS_CAP</source>
        <translation>PHOTOS</translation>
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
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_NON_CITE</source>
        <translation>Conjoint non cité</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUPLE</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DESC_1</source>
        <translation>1 enfant : %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DESC_NB</source>
        <translation>%1 enfants : %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_D_OU</source>
        <translation>D'où :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EST_CITE</source>
        <translation>Est cité :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EST_CITEE</source>
        <translation>Est citée :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EVENTS_COUPLE</source>
        <translation>Événements du couple</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EVENTS_PERSO</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILIATION</source>
        <translation>Filiation</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FORMAT_EVT</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INCONNU</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INCONNUE</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MODELE_CLASSIQUE</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MODELE_SOBRE</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTE_DE</source>
        <translation>Note sur %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTE_FAM</source>
        <translation>Note sur l'union</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTE_INDI</source>
        <translation>Note sur la personne</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NUM_GEN_SHORT</source>
        <translation>gén. %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANS_DESC</source>
        <translation>Sans postérité</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANS_DESC_CONNUE</source>
        <translation>Sans descendance connue</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SONT_CITEES</source>
        <translation>Sont citées :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SONT_CITES</source>
        <translation>Sont cités :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOURCE</source>
        <translation>Source : %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOURCE_PL</source>
        <translation>Sources : %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_STATUT</source>
        <translation>Statut</translation>
    </message>
</context>
</TS>
