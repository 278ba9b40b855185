<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_UNION_EXISTS_INFO</source>
        <translation>Une seconde union entre les deux mêmes personnes n'est pas créée.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_UNION_EXISTS_MESS</source>
        <translation>%1 et %2 forment déjà une union.</translation>
    </message>
    <message>
        <source>KLLOC_ELLE_CAP</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>KLLOC_ELLE_CAP_2PTS</source>
        <translation>Elle :</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_DUREE_UNION_INCONNUE</source>
        <translation>Durée de l'union inconnue</translation>
    </message>
    <message>
        <source>KLLOC_LUI_CAP</source>
        <translation>Lui</translation>
    </message>
    <message>
        <source>KLLOC_LUI_CAP_2PTS</source>
        <translation>Lui :</translation>
    </message>
    <message>
        <source>KL_LOC_EVENT_NUM_UNION</source>
        <translation>U%d</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_STATUT_2PTS</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_DIVORCE</source>
        <translation>Divorce</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_DIVORCE_ADJ</source>
        <translation>divorcé</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_FIANCAILLES</source>
        <translation>Fiançailles</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_FIANCAILLES_ADJ</source>
        <translation>fiancé</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_LIBRE</source>
        <translation>Union libre</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_LIBRE_ADJ</source>
        <translation>en union libre</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_MARIAGE</source>
        <translation>Mariage</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_MARIAGE_ADJ</source>
        <translation>marié</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_NON_CONNU</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_NON_CONNU_ADJ</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_OFFICIELLE</source>
        <translation>Union officielle</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_OFFICIELLE_ADJ</source>
        <translation>union officielle</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_SEPARATION</source>
        <translation>Séparation</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_SEPARATION_ADJ</source>
        <translation>séparé</translation>
    </message>
</context>
</TS>
