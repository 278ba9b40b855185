<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LocalizableDocs</name>
    <message>
        <source>KLLOC_DOC_AGE_SANS_INFO</source>
        <translation>âge inconnu</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRES_EVENTS</source>
        <translation>Autres événements de %1 :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRES_INFOS</source>
        <translation>Autres informations sur %1 :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_CONJOINT_F</source>
        <translation>Son époux n° %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_CONJOINT_M</source>
        <translation>Son épouse n° %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AUTRE_LIEN</source>
        <translation>est %1 de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BAPTISEE_LE_A</source>
        <translation>baptisée %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BAPTISEE_LE_A_COURT</source>
        <translation>bapt. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BAPTISE_LE_A</source>
        <translation>baptisé %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_BAPTISE_LE_A_COURT</source>
        <translation>bapt. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CAUSE</source>
        <translation>Cause : %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_F</source>
        <translation>Son époux</translation>
    </message>
    <message>
        <source>KLLOC_DOC_CONJOINT_M</source>
        <translation>Son épouse</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_INCONNUE</source>
        <translation>date inconnue</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_INCONNUE_REDAC</source>
        <translation> à une date non connue </translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_LIEU</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DATE_SANS_INFO</source>
        <translation>à une date inconnue</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DECEDEE_LE_A</source>
        <translation>décédée %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DECEDEE_LE_A_COURT</source>
        <translation>déc. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DECEDE_LE_A</source>
        <translation>décédé %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DECEDE_LE_A_COURT</source>
        <translation>déc. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ELLE</source>
        <translation>elle</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILIATION_DE</source>
        <translation>de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FORMAT_EVT_COMPACT</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_IBIDEM</source>
        <translation>Ibid.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_IL</source>
        <translation>il</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INDIVIDU_CONFIDENTIEL</source>
        <translation>Cette personne est confidentielle.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INDIVIDU_SANS_ENFANT</source>
        <translation>%1 n'a pas eu d'enfant.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INDIVIDU_SANS_UNION</source>
        <translation>%1 ne s'est jamais uni(e).</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INDIVIDU_SECONDAIRE</source>
        <translation>%1 est une personne secondaire du fichier.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INHUMEE_LE_A</source>
        <translation>inhumée %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INHUMEE_LE_A_COURT</source>
        <translation>inh. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INHUME_LE_A</source>
        <translation>inhumé %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_INHUME_LE_A_COURT</source>
        <translation>inh. %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LENDEMAIN</source>
        <translation>le lendemain</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIEN</source>
        <translation>Lien de %1 :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIENS</source>
        <translation>Liens de %1 :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_LIEU_SANS_INFO</source>
        <translation>en un lieu inconnu</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MEME_JOUR</source>
        <translation>le même jour</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MEME_LIEU</source>
        <translation>au même endroit</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NEE_LE_A</source>
        <translation>née %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NEE_LE_A_COURT</source>
        <translation>née %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NE_LE_A</source>
        <translation>né %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NE_LE_A_COURT</source>
        <translation>né %1 %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_NOTE</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_PROFESSION</source>
        <translation>Profession : %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_NON_REDAC</source>
        <translation>%1 n'a pas signé.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_OUI_REDAC</source>
        <translation>%1 a signé.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SIGNE_PEUTETRE_REDAC</source>
        <translation>%1 a peut-être signé.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_NOTE</source>
        <translation>Les numéros Sosa comptent les ancêtres de %1, qui porte le numéro 1 : le père de la personne numéro n porte le numéro 2n et la mère 2n + 1.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_REDAC</source>
        <translation>%1 porte le numéro Sosa %2.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SURLENDEMAIN</source>
        <translation>le surlendemain</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE</source>
        <translation>Titre : %1</translation>
    </message>
</context>
</TS>
