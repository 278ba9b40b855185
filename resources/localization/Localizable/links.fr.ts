<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Localizable</name>
    <message>
        <source>KLLOC_LIEN_MENU_AIEUL</source>
        <translation>Grand-parent / petit-enfant</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_AMI</source>
        <translation>Ami</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_AUTRE</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_BEAUFRERE</source>
        <translation>Beau-frère / belle-sœur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_BEAUPERE</source>
        <translation>Beau-parent / gendre, belle-fille</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_CONSANGUIN</source>
        <translation>Frère / sœur consanguin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_COUSIN</source>
        <translation>Cousin / cousine</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_DOUBLON</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_FRERE</source>
        <translation>Frère / sœur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_HERITIER</source>
        <translation>Héritier / testateur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_JUMEAU</source>
        <translation>Jumeau / jumelle</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ONCLE</source>
        <translation>Oncle / tante</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_PARENT</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_PARENT_ADOPTIF</source>
        <translation>Parent adoptif</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_PARENT_BIOLOGIQUE</source>
        <translation>Parent biologique</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_RECONNU</source>
        <translation>Enfant reconnu</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_AUTRE</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_CITE_ACTE</source>
        <translation>Cité dans l'acte</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_DECLARANT</source>
        <translation>Déclarant</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_HERITIER</source>
        <translation>Héritier</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_JUMEAU</source>
        <translation>Jumeau</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_NOTAIRE</source>
        <translation>Notaire</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_OFFCIV</source>
        <translation>Officier d'état civil</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_OFFRELIG</source>
        <translation>Officiant religieux</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_PARRAIN</source>
        <translation>Parrain ou marraine</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_PRESENT</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_TEMOIN</source>
        <translation>Témoin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_ROLE_TESTATEUR</source>
        <translation>Testateur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_MENU_TUTEUR</source>
        <translation>Tuteur / pupille</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AIEUL_SENS1_FEM</source>
        <translation>Grand-mère</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AIEUL_SENS1_MASC</source>
        <translation>Grand-père</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AIEUL_SENS2_FEM</source>
        <translation>Petite-fille</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AIEUL_SENS2_MASC</source>
        <translation>Petit-fils</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AMI_SENS1_FEM</source>
        <translation>Amie</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AMI_SENS1_MASC</source>
        <translation>Ami</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AMI_SENS2_FEM</source>
        <translation>Amie</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AMI_SENS2_MASC</source>
        <translation>Ami</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_FEM</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_MASC</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_SENS1_FEM</source>
        <translation>Autre lien</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_SENS1_MASC</source>
        <translation>Autre lien</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_SENS2_FEM</source>
        <translation>Autre lien</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_AUTRE_SENS2_MASC</source>
        <translation>Autre lien</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUFRERE_SENS1_FEM</source>
        <translation>Belle-sœur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUFRERE_SENS1_MASC</source>
        <translation>Beau-frère</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUFRERE_SENS2_FEM</source>
        <translation>Belle-sœur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUFRERE_SENS2_MASC</source>
        <translation>Beau-frère</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUPERE_SENS1_FEM</source>
        <translation>Belle-mère</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUPERE_SENS1_MASC</source>
        <translation>Beau-père</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUPERE_SENS2_FEM</source>
        <translation>Belle-fille</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_BEAUPERE_SENS2_MASC</source>
        <translation>Gendre</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CITE_ACTE_FEM</source>
        <translation>Citée dans l'acte</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CITE_ACTE_MASC</source>
        <translation>Cité dans l'acte</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CONSANGUIN_SENS1_FEM</source>
        <translation>Sœur consanguine</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CONSANGUIN_SENS1_MASC</source>
        <translation>Frère consanguin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CONSANGUIN_SENS2_FEM</source>
        <translation>Sœur consanguine</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_CONSANGUIN_SENS2_MASC</source>
        <translation>Frère consanguin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_COUSIN_SENS1_FEM</source>
        <translation>Cousine</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_COUSIN_SENS1_MASC</source>
        <translation>Cousin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_COUSIN_SENS2_FEM</source>
        <translation>Cousine</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_COUSIN_SENS2_MASC</source>
        <translation>Cousin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DECLARANT_FEM</source>
        <translation>Déclarante</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DECLARANT_MASC</source>
        <translation>Déclarant</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DOUBLON_SENS1_FEM</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DOUBLON_SENS1_MASC</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DOUBLON_SENS2_FEM</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_DOUBLON_SENS2_MASC</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_FRERE_SENS1_FEM</source>
        <translation>Sœur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_FRERE_SENS1_MASC</source>
        <translation>Frère</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_FRERE_SENS2_FEM</source>
        <translation>Sœur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_FRERE_SENS2_MASC</source>
        <translation>Frère</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_FEM</source>
        <translation>Héritière</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_MASC</source>
        <translation>Héritier</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_SENS1_FEM</source>
        <translation>Héritière</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_SENS1_MASC</source>
        <translation>Héritier</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_SENS2_FEM</source>
        <translation>Testatrice</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HERITIER_SENS2_MASC</source>
        <translation>Testateur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HUISSIER_FEM</source>
        <translation>Huissière</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_HUISSIER_MASC</source>
        <translation>Huissier</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_FEM</source>
        <translation>Jumelle</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_MASC</source>
        <translation>Jumeau</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_SENS1_FEM</source>
        <translation>Jumelle</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_SENS1_MASC</source>
        <translation>Jumeau</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_SENS2_FEM</source>
        <translation>Jumelle</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_JUMEAU_SENS2_MASC</source>
        <translation>Jumeau</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_NOTAIRE_FEM</source>
        <translation>Notaire</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_NOTAIRE_MASC</source>
        <translation>Notaire</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_OFFCIV_FEM</source>
        <translation>Officière d'état civil</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_OFFCIV_MASC</source>
        <translation>Officier d'état civil</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_OFFRELIG_FEM</source>
        <translation>Officiante religieuse</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_OFFRELIG_MASC</source>
        <translation>Officiant religieux</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_ONCLE_SENS1_FEM</source>
        <translation>Tante</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_ONCLE_SENS1_MASC</source>
        <translation>Oncle</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_ONCLE_SENS2_FEM</source>
        <translation>Nièce</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_ONCLE_SENS2_MASC</source>
        <translation>Neveu</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_ADOPTIF_SENS1_FEM</source>
        <translation>Mère adoptive</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_ADOPTIF_SENS1_MASC</source>
        <translation>Père adoptif</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_ADOPTIF_SENS2_FEM</source>
        <translation>Fille adoptive</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_ADOPTIF_SENS2_MASC</source>
        <translation>Fils adoptif</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_BIOLOGIQUE_SENS1_FEM</source>
        <translation>Mère biologique</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_BIOLOGIQUE_SENS1_MASC</source>
        <translation>Père biologique</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_BIOLOGIQUE_SENS2_FEM</source>
        <translation>Fille biologique</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_BIOLOGIQUE_SENS2_MASC</source>
        <translation>Fils biologique</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_SENS1_FEM</source>
        <translation>Parente</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_SENS1_MASC</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_SENS2_FEM</source>
        <translation>Parente</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARENT_SENS2_MASC</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARRAIN_FEM</source>
        <translation>Marraine</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PARRAIN_MASC</source>
        <translation>Parrain</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PRESENT_FEM</source>
        <translation>Présente</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_PRESENT_MASC</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_RECONNU_SENS1_FEM</source>
        <translation>Fille reconnue</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_RECONNU_SENS1_MASC</source>
        <translation>Fils reconnu</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_RECONNU_SENS2_FEM</source>
        <translation>Mère ayant reconnu</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_RECONNU_SENS2_MASC</source>
        <translation>Père ayant reconnu</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AIEUL_SENS1_FEM</source>
        <translation>est la grand-mère de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AIEUL_SENS1_MASC</source>
        <translation>est le grand-père de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AIEUL_SENS2_FEM</source>
        <translation>est la petite-fille de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AIEUL_SENS2_MASC</source>
        <translation>est le petit-fils de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AMI_SENS1_FEM</source>
        <translation>est une amie de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AMI_SENS1_MASC</source>
        <translation>est un ami de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AMI_SENS2_FEM</source>
        <translation>est une amie de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AMI_SENS2_MASC</source>
        <translation>est un ami de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AUTRE_SENS1_FEM</source>
        <translation>est liée à</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AUTRE_SENS1_MASC</source>
        <translation>est lié à</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AUTRE_SENS2_FEM</source>
        <translation>est liée à</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_AUTRE_SENS2_MASC</source>
        <translation>est lié à</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUFRERE_SENS1_FEM</source>
        <translation>est la belle-sœur de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUFRERE_SENS1_MASC</source>
        <translation>est le beau-frère de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUFRERE_SENS2_FEM</source>
        <translation>est la belle-sœur de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUFRERE_SENS2_MASC</source>
        <translation>est le beau-frère de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUPERE_SENS1_FEM</source>
        <translation>est la belle-mère de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUPERE_SENS1_MASC</source>
        <translation>est le beau-père de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUPERE_SENS2_FEM</source>
        <translation>est la belle-fille de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_BEAUPERE_SENS2_MASC</source>
        <translation>est le gendre de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_CONSANGUIN_SENS1_FEM</source>
        <translation>est la sœur consanguine de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_CONSANGUIN_SENS1_MASC</source>
        <translation>est le frère consanguin de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_CONSANGUIN_SENS2_FEM</source>
        <translation>est la sœur consanguine de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_CONSANGUIN_SENS2_MASC</source>
        <translation>est le frère consanguin de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_COUSIN_SENS1_FEM</source>
        <translation>est une cousine de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_COUSIN_SENS1_MASC</source>
        <translation>est un cousin de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_COUSIN_SENS2_FEM</source>
        <translation>est une cousine de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_COUSIN_SENS2_MASC</source>
        <translation>est un cousin de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_DOUBLON_SENS1_FEM</source>
        <translation>est un doublon de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_DOUBLON_SENS1_MASC</source>
        <translation>est un doublon de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_DOUBLON_SENS2_FEM</source>
        <translation>est un doublon de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_DOUBLON_SENS2_MASC</source>
        <translation>est un doublon de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_FRERE_SENS1_FEM</source>
        <translation>est la sœur de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_FRERE_SENS1_MASC</source>
        <translation>est le frère de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_FRERE_SENS2_FEM</source>
        <translation>est la sœur de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_FRERE_SENS2_MASC</source>
        <translation>est le frère de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_HERITIER_SENS1_FEM</source>
        <translation>est l'héritière de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_HERITIER_SENS1_MASC</source>
        <translation>est l'héritier de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_HERITIER_SENS2_FEM</source>
        <translation>est la testatrice de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_HERITIER_SENS2_MASC</source>
        <translation>est le testateur de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_JUMEAU_SENS1_FEM</source>
        <translation>est la jumelle de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_JUMEAU_SENS1_MASC</source>
        <translation>est le jumeau de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_JUMEAU_SENS2_FEM</source>
        <translation>est la jumelle de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_JUMEAU_SENS2_MASC</source>
        <translation>est le jumeau de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_ONCLE_SENS1_FEM</source>
        <translation>est la tante de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_ONCLE_SENS1_MASC</source>
        <translation>est l'oncle de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_ONCLE_SENS2_FEM</source>
        <translation>est la nièce de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_ONCLE_SENS2_MASC</source>
        <translation>est le neveu de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS1_FEM</source>
        <translation>est la mère adoptive de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS1_MASC</source>
        <translation>est le père adoptif de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS2_FEM</source>
        <translation>est la fille adoptive de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_ADOPTIF_SENS2_MASC</source>
        <translation>est le fils adoptif de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_BIOLOGIQUE_SENS1_FEM</source>
        <translation>est la mère biologique de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_BIOLOGIQUE_SENS1_MASC</source>
        <translation>est le père biologique de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_BIOLOGIQUE_SENS2_FEM</source>
        <translation>est la fille biologique de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_BIOLOGIQUE_SENS2_MASC</source>
        <translation>est le fils biologique de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_SENS1_FEM</source>
        <translation>est une parente de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_SENS1_MASC</source>
        <translation>est un parent de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_SENS2_FEM</source>
        <translation>est une parente de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_PARENT_SENS2_MASC</source>
        <translation>est un parent de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_RECONNU_SENS1_FEM</source>
        <translation>est la fille reconnue de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_RECONNU_SENS1_MASC</source>
        <translation>est le fils reconnu de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_RECONNU_SENS2_FEM</source>
        <translation>a reconnu</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_RECONNU_SENS2_MASC</source>
        <translation>a reconnu</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_TUTEUR_SENS1_FEM</source>
        <translation>est la tutrice de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_TUTEUR_SENS1_MASC</source>
        <translation>est le tuteur de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_TUTEUR_SENS2_FEM</source>
        <translation>est la pupille de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_REDAC_TUTEUR_SENS2_MASC</source>
        <translation>est le pupille de</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TEMOIN_FEM</source>
        <translation>Témoin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TEMOIN_MASC</source>
        <translation>Témoin</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TESTATEUR_FEM</source>
        <translation>Testatrice</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TESTATEUR_MASC</source>
        <translation>Testateur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TUTEUR_SENS1_FEM</source>
        <translation>Tutrice</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TUTEUR_SENS1_MASC</source>
        <translation>Tuteur</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TUTEUR_SENS2_FEM</source>
        <translation>Pupille</translation>
    </message>
    <message>
        <source>KLLOC_LIEN_TYPE_TUTEUR_SENS2_MASC</source>
        <translation>Pupille</translation>
    </message>
</context>
</TS>
