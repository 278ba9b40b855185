<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_ALERT_UNION_EXISTS_INFO</source>
        <translation>A second union between the same two persons is not created.</translation>
    </message>
    <message>
        <source>KLLOC_ALERT_UNION_EXISTS_MESS</source>
        <translation>%1 and %2 already form a union.</translation>
    </message>
    <message>
        <source>KLLOC_ELLE_CAP</source>
        <translation>She</translation>
    </message>
    <message>
        <source>KLLOC_ELLE_CAP_2PTS</source>
        <translation>She:</translation>
    </message>
    <message>
        <source>KLLOC_INFOS_DUREE_UNION_INCONNUE</source>
        <translation>Length of the union unknown</translation>
    </message>
    <message>
        <source>KLLOC_LUI_CAP</source>
        <translation>He</translation>
    </message>
    <message>
        <source>KLLOC_LUI_CAP_2PTS</source>
        <translation>He:</translation>
    </message>
    <message>
        <source>KL_LOC_EVENT_NUM_UNION</source>
        <translation>U%d</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_STATUT_2PTS</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_DIVORCE</source>
        <translation>Divorce</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_DIVORCE_ADJ</source>
        <translation>divorced</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_FIANCAILLES</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_FIANCAILLES_ADJ</source>
        <translation>engaged</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_LIBRE</source>
        <translation>Free union</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_LIBRE_ADJ</source>
        <translation>living together</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_MARIAGE</source>
        <translation>Marriage</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_MARIAGE_ADJ</source>
        <translation>married</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_NON_CONNU</source>
        <translation>Not known</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_NON_CONNU_ADJ</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_OFFICIELLE</source>
        <translation>Official union</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_OFFICIELLE_ADJ</source>
        <translation>officially united</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_SEPARATION</source>
        <translation>Separation</translation>
    </message>
    <message>
        <source>KL_LOC_TYPE_UNION_SEPARATION_ADJ</source>
        <translation>separated</translation>
    </message>
</context>
</TS>
