#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

// The criteria of the quick search of individuals
// (KLRequeteIndividus::arrayCodeIDIndividusWithParams). Texts are bound and
// matched literally ("%" and "_" are no wildcards); grouping, order and limit
// come from the lists below, never as SQL text.
struct KLIndividuSearch {
    enum class GroupBy {
        None,
        CodeID, // one row per person
        Prefixe, // one person per prefix (search form)
        Suffixe,
        Surnom,
        Profession,
        Titre,
        Prenom, // one person per linked first name (with a first-name criterion)
    };
    enum class OrderBy {
        None, // the database's order
        CodeID,
        NomPrenoms, // sort name, then first names (search form)
        Naissance, // main birth sort value (undated last)
        Prefixe,
        Suffixe,
        Surnom,
        Profession,
        Titre,
        Prenom, // the linked first name (with a first-name criterion)
        // The three orders of the individuals palette: name, first names,
        // birth, death; birth, name, first names, death; last change first.
        PaletteNom,
        PaletteNaissance,
        PaletteModification,
    };
    // Which columns of the place the "Lieu" text is matched against.
    struct PlaceColumns {
        bool ville = false;
        bool departement = false;
        bool region = false;
        bool pays = false;
        bool codeLieu = false;
        bool any() const { return ville || departement || region || pays || codeLieu; }
    };

    bool contains = false; // else begins with
    bool count = false;
    std::optional<QString> nom;
    bool showVariantes = false;
    std::optional<qint64> codeNom;
    std::optional<QString> prefixe;
    std::optional<QString> suffixe;
    std::optional<QString> prenom;
    bool nomTriVide = false;
    std::optional<QString> surnom;
    std::optional<qint64> sexe;
    std::optional<qint64> sexePlusIndetermine;
    std::optional<QString> profession;
    std::optional<QString> titre;
    std::optional<double> anneeDebut;
    std::optional<double> anneeFin;
    bool boutsDeBranche = false;
    bool monoParental = false;
    bool sansEnfants = false;
    std::optional<qint64> sosaOnly; // the root person
    std::optional<qint64> exclureIndiID;
    std::optional<QString> nomConjoint;
    std::optional<QString> lieu;
    PlaceColumns paramsLieu; // none chosen: every column
    bool eventSansSource = false;
    bool naissance = false;
    bool deces = false;
    bool union_ = false;
    GroupBy groupBy = GroupBy::None;
    OrderBy orderBy = OrderBy::None;
    std::optional<qint64> limit;

    // The criteria of a parameter dictionary, with the keys of the program
    // ("Nom", "Prenom", "CodeNom", "Sexe", "AnneeDebut", "Lieu", "ParamsLieu"
    // (a dictionary of "Ville", "Departement", "Region", "Pays", "CodeLieu"
    // or "LieuGlobal"), "Count", "RQNomContains" …). "GroupBy" and "OrderBy"
    // are values of the enumerations above and "Limit" a whole number; a
    // text given for them, or an identifier or number that is not one, is
    // refused: no value.
    static std::optional<KLIndividuSearch> fromParams(const QVariantMap &params);
};
Q_DECLARE_METATYPE(KLIndividuSearch::GroupBy)
Q_DECLARE_METATYPE(KLIndividuSearch::OrderBy)
