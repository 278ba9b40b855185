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
        <source>KLLOC_DOC_ANNUL_MAR</source>
        <translation>une annulation</translation>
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
        <source>KLLOC_DOC_AU_BOUT_DE</source>
        <translation> au bout de %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_AVEC_UNION</source>
        <translation>avec</translation>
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
        <source>KLLOC_DOC_CONJOINT_NON_CITE_REDAC</source>
        <translation>%1 eut des enfants d'un conjoint non cité.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUSINES_DEGRE_X</source>
        <translation>Elles étaient cousines au degré %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUSINES_GERMAINES</source>
        <translation>Elles étaient cousines germaines</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUSINS_DEGRE_X</source>
        <translation>Ils étaient cousins au degré %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_COUSINS_GERMAINS</source>
        <translation>Ils étaient cousins germains</translation>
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
        <source>KLLOC_DOC_DEGRE_DECALE</source>
        <translation>%1 était %2 %3. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_DEMANDE_DIVORCE</source>
        <translation>une demande de divorce</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DESC_1_REDAC</source>
        <translation>%1 eut un enfant : %2.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DESC_NB_REDAC</source>
        <translation>%1 eut %2 enfants : %3.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DIVORCE</source>
        <translation>un divorce</translation>
    </message>
    <message>
        <source>KLLOC_DOC_DUREE_UNION</source>
        <translation>L'union dura %1. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ELLE</source>
        <translation>elle</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ELLES_SONT</source>
        <translation>Elles avaient toutes deux %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_DE</source>
        <translation>les enfants de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANTS_SONT</source>
        <translation>sont :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANT_DE</source>
        <translation>l'enfant de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_ENFANT_EST</source>
        <translation>est :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_EVENTS_UNION</source>
        <translation>Événements de l'union :</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILIATION_DE</source>
        <translation>de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILIATION_D_APOS</source>
        <translation>d'</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_ADOPTEE</source>
        <translation>Fille adoptive de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_ADULTERINE</source>
        <translation>Fille adultérine de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_DE</source>
        <translation>fille de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_LEGITIME</source>
        <translation>Fille légitime de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_LEGITIME2</source>
        <translation>Fille légitimée de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_MORTNEE</source>
        <translation>Fille mort-née de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_NATURELLE</source>
        <translation>Fille naturelle de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_NONCONNUE</source>
        <translation>Fille de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_RECONNUE</source>
        <translation>Fille reconnue de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILLE_TROUVEE</source>
        <translation>Enfant trouvée, fille de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_ADOPTE</source>
        <translation>Fils adoptif de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_ADULTERIN</source>
        <translation>Fils adultérin de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_DE</source>
        <translation>fils de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_LEGITIME</source>
        <translation>Fils légitime de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_LEGITIME2</source>
        <translation>Fils légitimé de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_MORTNE</source>
        <translation>Fils mort-né de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_NATUREL</source>
        <translation>Fils naturel de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_NONCONNUE</source>
        <translation>Fils de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_RECONNU</source>
        <translation>Fils reconnu de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FILS_TROUVE</source>
        <translation>Enfant trouvé, fils de </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FIN_UNION</source>
        <translation>L'union prit fin%1 par %2. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FORMAT_EVT_COMPACT</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_FRERES</source>
        <translation>Ils étaient frères. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_FRERE_SOEUR</source>
        <translation>Ils étaient frère et sœur. </translation>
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
        <source>KLLOC_DOC_ILS_SONT</source>
        <translation>Ils avaient tous deux %1</translation>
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
        <source>KLLOC_DOC_MARIAGE</source>
        <translation>Mariage de %1 et %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_MARIAGE_F</source>
        <translation>Mariage de %1 et %2</translation>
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
        <source>KLLOC_DOC_PAS_D_ENFANT</source>
        <translation>Ils n'eurent pas d'enfant. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_PAS_D_ENFANT_CONNU</source>
        <translation>On ne leur connaît pas d'enfant. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_PROFESSION</source>
        <translation>Profession : %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDE</source>
        <translation>, cité plus haut.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDE_F</source>
        <translation>, citée plus haut.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDENT</source>
        <translation>, cités plus haut</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDENT_F</source>
        <translation>, citée plus haut</translation>
    </message>
    <message>
        <source>KLLOC_DOC_QUI_PRECEDENT_M</source>
        <translation>, cité plus haut</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_GM</source>
        <translation>la grand-mère de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_GO</source>
        <translation>le grand-oncle de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_GP</source>
        <translation>le grand-père de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_GT</source>
        <translation>la grand-tante de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_INDEFINI</source>
        <translation>parent par le sang de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_MERE</source>
        <translation>la mère de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_ONCLE</source>
        <translation>l'oncle de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_PERE</source>
        <translation>le père de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANG_TANTE</source>
        <translation>la tante de</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANS_DESC_CONNUE_REDAC</source>
        <translation>%1 n'eut pas d'enfant connu.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SANS_DESC_REDAC</source>
        <translation>%1 n'eut pas de postérité.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SEPARATION</source>
        <translation>une séparation</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SE_MARIE</source>
        <translation>se maria</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SE_MARIE_ENSUITE</source>
        <translation>se maria ensuite</translation>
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
        <source>KLLOC_DOC_SOEURS</source>
        <translation>Elles étaient sœurs. </translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_NOTE</source>
        <translation>Les numéros Sosa comptent les ancêtres de %1, qui porte le numéro 1 : le père de la personne numéro n porte le numéro 2n et la mère 2n + 1.</translation>
    </message>
    <message>
        <source>KLLOC_DOC_SOSA_FICHIER_REDAC</source>
        <translation>%1 porte le numéro %2 dans la numérotation Sosa du fichier.</translation>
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
        <source>KLLOC_DOC_S_UNIT</source>
        <translation>s'unit</translation>
    </message>
    <message>
        <source>KLLOC_DOC_S_UNIT_ENSUITE</source>
        <translation>s'unit ensuite</translation>
    </message>
    <message>
        <source>KLLOC_DOC_TITRE</source>
        <translation>Titre : %1</translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION</source>
        <translation>Union de %1 et %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION_1_ENFANT</source>
        <translation>%1 épousa </translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION_F</source>
        <translation>Union de %1 et %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_UNION_N_ENFANT</source>
        <translation>, puis </translation>
    </message>
    <message>
        <source>KLLOC_DOC_VEUF_DEPUIS</source>
        <translation>%1 veuf depuis %2</translation>
    </message>
    <message>
        <source>KLLOC_DOC_VEUVE_DEPUIS</source>
        <translation>%1 veuve depuis %2</translation>
    </message>
    <message>
        <source>KL_LOC_DOC_VIA_ANCETRE</source>
        <translation>Par leur ancêtre commun %1</translation>
    </message>
</context>
</TS>
