<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_DATE_EVENEMENT</source>
        <translation>Since this change of date the person is no longer consistent. Click here to see the consistency check.</translation>
    </message>
    <message>
        <source>KLLOC_COHERENCE_GROWL_ERREUR_HEURE_EVENEMENT</source>
        <translation>Since this change of time the person is no longer consistent. Click here to see the consistency check.</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_0</source>
        <translation>LDS baptism</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_0_CAP</source>
        <translation>LDS baptism</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_1</source>
        <translation>other baptism</translation>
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
        <translation>LDS confirmation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_11_CAP</source>
        <translation>LDS confirmation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_12</source>
        <translation>death</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_12_CAP</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_13</source>
        <translation>emigration</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_13_CAP</source>
        <translation>Emigration</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_14</source>
        <translation>LDS endowment</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_14_CAP</source>
        <translation>LDS endowment</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_15</source>
        <translation>other event</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_15_CAP</source>
        <translation>Other event</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_16</source>
        <translation>graduation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_16_CAP</source>
        <translation>Graduation</translation>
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
        <translation>Other baptism</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_2</source>
        <translation>bar mitzvah</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_20</source>
        <translation>probate</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_20_CAP</source>
        <translation>Probate</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_21</source>
        <translation>retirement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_21_CAP</source>
        <translation>Retirement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_22</source>
        <translation>LDS sealing of a child</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_22_CAP</source>
        <translation>LDS sealing of a child</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_23</source>
        <translation>occupation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_23_CAP</source>
        <translation>Occupation</translation>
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
        <translation>honours</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_25_CAP</source>
        <translation>Honours</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_26</source>
        <translation>alive</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_26_CAP</source>
        <translation>Alive</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_27</source>
        <translation>military service</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_27_CAP</source>
        <translation>Military service</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_28</source>
        <translation>property sale</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_28_CAP</source>
        <translation>Property sale</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_29</source>
        <translation>travel</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_29_CAP</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_2_CAP</source>
        <translation>Bar mitzvah</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_3</source>
        <translation>bas mitzvah</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_30</source>
        <translation>residence</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_30_CAP</source>
        <translation>Residence</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_31</source>
        <translation>will</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_31_CAP</source>
        <translation>Will</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_32</source>
        <translation>first communion</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_32_CAP</source>
        <translation>First communion</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_33</source>
        <translation>title</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_33_CAP</source>
        <translation>Title</translation>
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
        <translation>cremation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_35_CAP</source>
        <translation>Cremation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_36</source>
        <translation>employment</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_36_CAP</source>
        <translation>Employment</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_37</source>
        <translation>reserved</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_37_CAP</source>
        <translation>Reserved</translation>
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
        <translation>Bas mitzvah</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_4</source>
        <translation>birth</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_4_CAP</source>
        <translation>Birth</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_5</source>
        <translation>blessing</translation>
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
        <translation>divorce filed</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_55_CAP</source>
        <translation>Divorce filed</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_56</source>
        <translation>engagement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_56_CAP</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_57</source>
        <translation>other union event</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_57_CAP</source>
        <translation>Other union event</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_58</source>
        <translation>marriage banns</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_58_CAP</source>
        <translation>Marriage banns</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_59</source>
        <translation>marriage contract</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_59_CAP</source>
        <translation>Marriage contract</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_5_CAP</source>
        <translation>Blessing</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_6</source>
        <translation>burial</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_60</source>
        <translation>marriage licence</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_60_CAP</source>
        <translation>Marriage licence</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_61</source>
        <translation>civil marriage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_61_CAP</source>
        <translation>Civil marriage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_62</source>
        <translation>marriage settlement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_62_CAP</source>
        <translation>Marriage settlement</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_63</source>
        <translation>LDS sealing of spouses</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_63_CAP</source>
        <translation>LDS sealing of spouses</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_64</source>
        <translation>residence of the couple</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_64_CAP</source>
        <translation>Residence of the couple</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_65</source>
        <translation>separation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_65_CAP</source>
        <translation>Separation</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_66</source>
        <translation>adoption by the couple</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_66_CAP</source>
        <translation>Adoption by the couple</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_67</source>
        <translation>annulment</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_67_CAP</source>
        <translation>Annulment</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_68</source>
        <translation>religious marriage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_68_CAP</source>
        <translation>Religious marriage</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_69</source>
        <translation>other kind of union</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_69_CAP</source>
        <translation>Other kind of union</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_6_CAP</source>
        <translation>Burial</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_7</source>
        <translation>census</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_7_CAP</source>
        <translation>Census</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_8</source>
        <translation>baptism</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_8_CAP</source>
        <translation>Baptism</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_9</source>
        <translation>adult christening</translation>
    </message>
    <message>
        <source>KLLOC_EVENT_TYPE_9_CAP</source>
        <translation>Adult christening</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE</source>
        <translation>No record to search for</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE</source>
        <translation>Record to search for</translation>
    </message>
    <message>
        <source>KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE</source>
        <translation>Record not found</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_BAPTEME</source>
        <translation>bap.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_CONTRAT_MARIAGE</source>
        <translation>m.c.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_DECES</source>
        <translation>d.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_EVENT_2PTS</source>
        <translation>: </translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_INHUMATION</source>
        <translation>bur.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_MAIN_EVENT_UNION</source>
        <translation>u.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_MARIAGE</source>
        <translation>m.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_MARIAGE_RELIGIEUX</source>
        <translation>rel. m.</translation>
    </message>
    <message>
        <source>KL_LOC_ABREVIATION_NAISSANCE</source>
        <translation>b.</translation>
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
