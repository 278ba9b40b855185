<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LIEN_MENU_AIEUL</source>
        <translation>Grandparent / grandchild</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_AMI</source>
        <translation>Friend</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_AUTRE</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_BEAUFRERE</source>
        <translation>Brother- / sister-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_BEAUPERE</source>
        <translation>Parent-in-law / child-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_CONSANGUIN</source>
        <translation>Paternal half-sibling</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_COUSIN</source>
        <translation>Cousin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_DOUBLON</source>
        <translation>Duplicate record</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_FRERE</source>
        <translation>Brother / sister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_HERITIER</source>
        <translation>Heir / testator</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_JUMEAU</source>
        <translation>Twin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ONCLE</source>
        <translation>Uncle / aunt</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_PARENT</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_PARENT_ADOPTIF</source>
        <translation>Adoptive parent</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_PARENT_BIOLOGIQUE</source>
        <translation>Birth parent</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_RECONNU</source>
        <translation>Acknowledged child</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_AUTRE</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_CITE_ACTE</source>
        <translation>Mentioned in the record</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_DECLARANT</source>
        <translation>Informant</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_HERITIER</source>
        <translation>Heir</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_JUMEAU</source>
        <translation>Twin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_NOTAIRE</source>
        <translation>Notary</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_OFFCIV</source>
        <translation>Registry officer</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_OFFRELIG</source>
        <translation>Officiating minister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_PARRAIN</source>
        <translation>Godparent</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_PRESENT</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_TEMOIN</source>
        <translation>Witness</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_TESTATEUR</source>
        <translation>Testator</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_TUTEUR</source>
        <translation>Guardian / ward</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AIEUL_SENS1_FEM</source>
        <translation>Grandmother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AIEUL_SENS1_MASC</source>
        <translation>Grandfather</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AIEUL_SENS2_FEM</source>
        <translation>Granddaughter</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AIEUL_SENS2_MASC</source>
        <translation>Grandson</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AMI_SENS1_FEM</source>
        <translation>Friend</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AMI_SENS1_MASC</source>
        <translation>Friend</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AMI_SENS2_FEM</source>
        <translation>Friend</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AMI_SENS2_MASC</source>
        <translation>Friend</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_FEM</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_MASC</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_SENS1_FEM</source>
        <translation>Other link</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_SENS1_MASC</source>
        <translation>Other link</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_SENS2_FEM</source>
        <translation>Other link</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_SENS2_MASC</source>
        <translation>Other link</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUFRERE_SENS1_FEM</source>
        <translation>Sister-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUFRERE_SENS1_MASC</source>
        <translation>Brother-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUFRERE_SENS2_FEM</source>
        <translation>Sister-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUFRERE_SENS2_MASC</source>
        <translation>Brother-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUPERE_SENS1_FEM</source>
        <translation>Mother-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUPERE_SENS1_MASC</source>
        <translation>Father-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUPERE_SENS2_FEM</source>
        <translation>Daughter-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUPERE_SENS2_MASC</source>
        <translation>Son-in-law</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CITE_ACTE_FEM</source>
        <translation>Mentioned in the record</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CITE_ACTE_MASC</source>
        <translation>Mentioned in the record</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CONSANGUIN_SENS1_FEM</source>
        <translation>Paternal half-sister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CONSANGUIN_SENS1_MASC</source>
        <translation>Paternal half-brother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CONSANGUIN_SENS2_FEM</source>
        <translation>Paternal half-sister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CONSANGUIN_SENS2_MASC</source>
        <translation>Paternal half-brother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_COUSIN_SENS1_FEM</source>
        <translation>Cousin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_COUSIN_SENS1_MASC</source>
        <translation>Cousin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_COUSIN_SENS2_FEM</source>
        <translation>Cousin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_COUSIN_SENS2_MASC</source>
        <translation>Cousin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DECLARANT_FEM</source>
        <translation>Informant</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DECLARANT_MASC</source>
        <translation>Informant</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DOUBLON_SENS1_FEM</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DOUBLON_SENS1_MASC</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DOUBLON_SENS2_FEM</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DOUBLON_SENS2_MASC</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_FRERE_SENS1_FEM</source>
        <translation>Sister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_FRERE_SENS1_MASC</source>
        <translation>Brother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_FRERE_SENS2_FEM</source>
        <translation>Sister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_FRERE_SENS2_MASC</source>
        <translation>Brother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_FEM</source>
        <translation>Heiress</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_MASC</source>
        <translation>Heir</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_SENS1_FEM</source>
        <translation>Heiress</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_SENS1_MASC</source>
        <translation>Heir</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_SENS2_FEM</source>
        <translation>Testatrix</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_SENS2_MASC</source>
        <translation>Testator</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HUISSIER_FEM</source>
        <translation>Bailiff</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HUISSIER_MASC</source>
        <translation>Bailiff</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_FEM</source>
        <translation>Twin sister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_MASC</source>
        <translation>Twin brother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_SENS1_FEM</source>
        <translation>Twin sister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_SENS1_MASC</source>
        <translation>Twin brother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_SENS2_FEM</source>
        <translation>Twin sister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_SENS2_MASC</source>
        <translation>Twin brother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_NOTAIRE_FEM</source>
        <translation>Notary</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_NOTAIRE_MASC</source>
        <translation>Notary</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_OFFCIV_FEM</source>
        <translation>Registry officer</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_OFFCIV_MASC</source>
        <translation>Registry officer</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_OFFRELIG_FEM</source>
        <translation>Officiating minister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_OFFRELIG_MASC</source>
        <translation>Officiating minister</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_ONCLE_SENS1_FEM</source>
        <translation>Aunt</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_ONCLE_SENS1_MASC</source>
        <translation>Uncle</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_ONCLE_SENS2_FEM</source>
        <translation>Niece</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_ONCLE_SENS2_MASC</source>
        <translation>Nephew</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_ADOPTIF_SENS1_FEM</source>
        <translation>Adoptive mother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_ADOPTIF_SENS1_MASC</source>
        <translation>Adoptive father</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_ADOPTIF_SENS2_FEM</source>
        <translation>Adopted daughter</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_ADOPTIF_SENS2_MASC</source>
        <translation>Adopted son</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_BIOLOGIQUE_SENS1_FEM</source>
        <translation>Birth mother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_BIOLOGIQUE_SENS1_MASC</source>
        <translation>Birth father</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_BIOLOGIQUE_SENS2_FEM</source>
        <translation>Birth daughter</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_BIOLOGIQUE_SENS2_MASC</source>
        <translation>Birth son</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_SENS1_FEM</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_SENS1_MASC</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_SENS2_FEM</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_SENS2_MASC</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARRAIN_FEM</source>
        <translation>Godmother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARRAIN_MASC</source>
        <translation>Godfather</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PRESENT_FEM</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PRESENT_MASC</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_RECONNU_SENS1_FEM</source>
        <translation>Acknowledged daughter</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_RECONNU_SENS1_MASC</source>
        <translation>Acknowledged son</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_RECONNU_SENS2_FEM</source>
        <translation>Acknowledging mother</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_RECONNU_SENS2_MASC</source>
        <translation>Acknowledging father</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AIEUL_SENS1_FEM</source>
        <translation>is the grandmother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AIEUL_SENS1_MASC</source>
        <translation>is the grandfather of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AIEUL_SENS2_FEM</source>
        <translation>is the granddaughter of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AIEUL_SENS2_MASC</source>
        <translation>is the grandson of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AMI_SENS1_FEM</source>
        <translation>is a friend of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AMI_SENS1_MASC</source>
        <translation>is a friend of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AMI_SENS2_FEM</source>
        <translation>is a friend of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AMI_SENS2_MASC</source>
        <translation>is a friend of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AUTRE_SENS1_FEM</source>
        <translation>is linked to</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AUTRE_SENS1_MASC</source>
        <translation>is linked to</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AUTRE_SENS2_FEM</source>
        <translation>is linked to</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AUTRE_SENS2_MASC</source>
        <translation>is linked to</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUFRERE_SENS1_FEM</source>
        <translation>is the sister-in-law of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUFRERE_SENS1_MASC</source>
        <translation>is the brother-in-law of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUFRERE_SENS2_FEM</source>
        <translation>is the sister-in-law of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUFRERE_SENS2_MASC</source>
        <translation>is the brother-in-law of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUPERE_SENS1_FEM</source>
        <translation>is the mother-in-law of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUPERE_SENS1_MASC</source>
        <translation>is the father-in-law of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUPERE_SENS2_FEM</source>
        <translation>is the daughter-in-law of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUPERE_SENS2_MASC</source>
        <translation>is the son-in-law of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_CONSANGUIN_SENS1_FEM</source>
        <translation>is the paternal half-sister of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_CONSANGUIN_SENS1_MASC</source>
        <translation>is the paternal half-brother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_CONSANGUIN_SENS2_FEM</source>
        <translation>is the paternal half-sister of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_CONSANGUIN_SENS2_MASC</source>
        <translation>is the paternal half-brother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_COUSIN_SENS1_FEM</source>
        <translation>is a cousin of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_COUSIN_SENS1_MASC</source>
        <translation>is a cousin of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_COUSIN_SENS2_FEM</source>
        <translation>is a cousin of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_COUSIN_SENS2_MASC</source>
        <translation>is a cousin of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_DOUBLON_SENS1_FEM</source>
        <translation>is a duplicate record of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_DOUBLON_SENS1_MASC</source>
        <translation>is a duplicate record of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_DOUBLON_SENS2_FEM</source>
        <translation>is a duplicate record of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_DOUBLON_SENS2_MASC</source>
        <translation>is a duplicate record of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_FRERE_SENS1_FEM</source>
        <translation>is the sister of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_FRERE_SENS1_MASC</source>
        <translation>is the brother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_FRERE_SENS2_FEM</source>
        <translation>is the sister of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_FRERE_SENS2_MASC</source>
        <translation>is the brother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_HERITIER_SENS1_FEM</source>
        <translation>is the heiress of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_HERITIER_SENS1_MASC</source>
        <translation>is the heir of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_HERITIER_SENS2_FEM</source>
        <translation>is the testatrix of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_HERITIER_SENS2_MASC</source>
        <translation>is the testator of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_JUMEAU_SENS1_FEM</source>
        <translation>is the twin sister of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_JUMEAU_SENS1_MASC</source>
        <translation>is the twin brother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_JUMEAU_SENS2_FEM</source>
        <translation>is the twin sister of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_JUMEAU_SENS2_MASC</source>
        <translation>is the twin brother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_ONCLE_SENS1_FEM</source>
        <translation>is the aunt of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_ONCLE_SENS1_MASC</source>
        <translation>is the uncle of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_ONCLE_SENS2_FEM</source>
        <translation>is the niece of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_ONCLE_SENS2_MASC</source>
        <translation>is the nephew of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS1_FEM</source>
        <translation>is the adoptive mother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS1_MASC</source>
        <translation>is the adoptive father of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS2_FEM</source>
        <translation>is the adopted daughter of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS2_MASC</source>
        <translation>is the adopted son of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_BIOLOGIQUE_SENS1_FEM</source>
        <translation>is the birth mother of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_BIOLOGIQUE_SENS1_MASC</source>
        <translation>is the birth father of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_BIOLOGIQUE_SENS2_FEM</source>
        <translation>is the birth daughter of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_BIOLOGIQUE_SENS2_MASC</source>
        <translation>is the birth son of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_SENS1_FEM</source>
        <translation>is a relative of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_SENS1_MASC</source>
        <translation>is a relative of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_SENS2_FEM</source>
        <translation>is a relative of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_SENS2_MASC</source>
        <translation>is a relative of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_RECONNU_SENS1_FEM</source>
        <translation>is the acknowledged daughter of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_RECONNU_SENS1_MASC</source>
        <translation>is the acknowledged son of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_RECONNU_SENS2_FEM</source>
        <translation>acknowledged</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_RECONNU_SENS2_MASC</source>
        <translation>acknowledged</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_TUTEUR_SENS1_FEM</source>
        <translation>is the guardian of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_TUTEUR_SENS1_MASC</source>
        <translation>is the guardian of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_TUTEUR_SENS2_FEM</source>
        <translation>is the ward of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_TUTEUR_SENS2_MASC</source>
        <translation>is the ward of</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TEMOIN_FEM</source>
        <translation>Witness</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TEMOIN_MASC</source>
        <translation>Witness</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TESTATEUR_FEM</source>
        <translation>Testatrix</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TESTATEUR_MASC</source>
        <translation>Testator</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TUTEUR_SENS1_FEM</source>
        <translation>Guardian</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TUTEUR_SENS1_MASC</source>
        <translation>Guardian</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TUTEUR_SENS2_FEM</source>
        <translation>Ward</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TUTEUR_SENS2_MASC</source>
        <translation>Ward</translation>
    </message>
</context>
</TS>
