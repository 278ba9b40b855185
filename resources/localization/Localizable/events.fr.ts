<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_DATE_EVENEMENT</source>
        <translation>Depuis ce changement de date, la fiche n'est plus cohérente. Cliquez ici pour voir le contrôle de cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_HEURE_EVENEMENT</source>
        <translation>Depuis ce changement d'heure, la fiche n'est plus cohérente. Cliquez ici pour voir le contrôle de cohérence.</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_0</source>
        <translation>baptême SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_0_CAP</source>
        <translation>Baptême SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_1</source>
        <translation>autre baptême</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_10</source>
        <translation>confirmation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_10_CAP</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_11</source>
        <translation>confirmation SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_11_CAP</source>
        <translation>Confirmation SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_12</source>
        <translation>décès</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_12_CAP</source>
        <translation>Décès</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_13</source>
        <translation>émigration</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_13_CAP</source>
        <translation>Émigration</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_14</source>
        <translation>dotation SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_14_CAP</source>
        <translation>Dotation SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_15</source>
        <translation>autre événement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_15_CAP</source>
        <translation>Autre événement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_16</source>
        <translation>diplôme</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_16_CAP</source>
        <translation>Diplôme</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_17</source>
        <translation>immigration</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_17_CAP</source>
        <translation>Immigration</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_18</source>
        <translation>naturalisation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_18_CAP</source>
        <translation>Naturalisation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_19</source>
        <translation>ordination</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_19_CAP</source>
        <translation>Ordination</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_1_CAP</source>
        <translation>Autre baptême</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_2</source>
        <translation>bar mitsva</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_20</source>
        <translation>homologation de testament</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_20_CAP</source>
        <translation>Homologation de testament</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_21</source>
        <translation>retraite</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_21_CAP</source>
        <translation>Retraite</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_22</source>
        <translation>scellement d'enfant SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_22_CAP</source>
        <translation>Scellement d'enfant SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_23</source>
        <translation>profession</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_23_CAP</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_24</source>
        <translation>acquisition</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_24_CAP</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_25</source>
        <translation>décoration</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_25_CAP</source>
        <translation>Décoration</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_26</source>
        <translation>en vie</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_26_CAP</source>
        <translation>En vie</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_27</source>
        <translation>service militaire</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_27_CAP</source>
        <translation>Service militaire</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_28</source>
        <translation>vente de biens</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_28_CAP</source>
        <translation>Vente de biens</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_29</source>
        <translation>voyage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_29_CAP</source>
        <translation>Voyage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_2_CAP</source>
        <translation>Bar mitsva</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_3</source>
        <translation>bat mitsva</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_30</source>
        <translation>résidence</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_30_CAP</source>
        <translation>Résidence</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_31</source>
        <translation>testament</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_31_CAP</source>
        <translation>Testament</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_32</source>
        <translation>première communion</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_32_CAP</source>
        <translation>Première communion</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_33</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_33_CAP</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_34</source>
        <translation>adoption</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_34_CAP</source>
        <translation>Adoption</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_35</source>
        <translation>crémation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_35_CAP</source>
        <translation>Crémation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_36</source>
        <translation>emploi</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_36_CAP</source>
        <translation>Emploi</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_37</source>
        <translation>réservé</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_37_CAP</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_38</source>
        <translation>post mortem</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_38_CAP</source>
        <translation>Post mortem</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_3_CAP</source>
        <translation>Bat mitsva</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_4</source>
        <translation>naissance</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_4_CAP</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_5</source>
        <translation>bénédiction</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_54</source>
        <translation>divorce</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_54_CAP</source>
        <translation>Divorce</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_55</source>
        <translation>demande de divorce</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_55_CAP</source>
        <translation>Demande de divorce</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_56</source>
        <translation>fiançailles</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_56_CAP</source>
        <translation>Fiançailles</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_57</source>
        <translation>autre événement d'union</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_57_CAP</source>
        <translation>Autre événement d'union</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_58</source>
        <translation>publication des bans</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_58_CAP</source>
        <translation>Publication des bans</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_59</source>
        <translation>contrat de mariage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_59_CAP</source>
        <translation>Contrat de mariage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_5_CAP</source>
        <translation>Bénédiction</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_6</source>
        <translation>inhumation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_60</source>
        <translation>licence de mariage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_60_CAP</source>
        <translation>Licence de mariage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_61</source>
        <translation>mariage civil</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_61_CAP</source>
        <translation>Mariage civil</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_62</source>
        <translation>convention matrimoniale</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_62_CAP</source>
        <translation>Convention matrimoniale</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_63</source>
        <translation>scellement des conjoints SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_63_CAP</source>
        <translation>Scellement des conjoints SDJ</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_64</source>
        <translation>résidence du couple</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_64_CAP</source>
        <translation>Résidence du couple</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_65</source>
        <translation>séparation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_65_CAP</source>
        <translation>Séparation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_66</source>
        <translation>adoption par le couple</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_66_CAP</source>
        <translation>Adoption par le couple</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_67</source>
        <translation>annulation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_67_CAP</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_68</source>
        <translation>mariage religieux</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_68_CAP</source>
        <translation>Mariage religieux</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_69</source>
        <translation>autre type d'union</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_69_CAP</source>
        <translation>Autre type d'union</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_6_CAP</source>
        <translation>Inhumation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_7</source>
        <translation>recensement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_7_CAP</source>
        <translation>Recensement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_8</source>
        <translation>baptême</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_8_CAP</source>
        <translation>Baptême</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_9</source>
        <translation>baptême d'adulte</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_9_CAP</source>
        <translation>Baptême d'adulte</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE</source>
        <translation>Pas d'acte à rechercher</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE</source>
        <translation>Acte à rechercher</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE</source>
        <translation>Acte introuvable</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_BAPTEME</source>
        <translation>bapt.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_CONTRAT_MARIAGE</source>
        <translation>c.m.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_DECES</source>
        <translation>d.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_EVENT_2PTS</source>
        <translation> : </translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_INHUMATION</source>
        <translation>inh.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_MAIN_EVENT_UNION</source>
        <translation>u.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_MARIAGE</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_MARIAGE_RELIGIEUX</source>
        <translation>mar. rel.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_NAISSANCE</source>
        <translation>n.</translation>
    </message>
    <message>
        <source>KL_LOC_SYMBOLE_BAPTEME</source>
        <translation>~</translation>
    </message>
    <message>
        <source>KL_LOC_SYMBOLE_MAIN_EVENT_UNION</source>
        <translation>⚯</translation>
    </message>
    <message>
        <source>KL_LOC_SYMBOLE_MARIAGE_CIVIL</source>
        <translation>⚭</translation>
    </message>
    <message>
        <source>KL_LOC_SYMBOLE_MARIAGE_CONTRAT</source>
        <translation>c⚭</translation>
    </message>
    <message>
        <source>KL_LOC_SYMBOLE_MARIAGE_RELIGIEUX</source>
        <translation>⚭R</translation>
    </message>
</context>
</TS>
