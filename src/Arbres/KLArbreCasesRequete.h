#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The box parameter changes the tree window sends to its tree, built
// without drawing: the code of each parameter, the value as the tree and the
// boxes read it (doubles narrowed to single precision, the format sheet's
// pop-up indexes turned into the formats they stand for), whether the
// window refreshes all its palettes afterwards, and back from the values
// the selected boxes share to what the window's sheets show.
class KLArbreCasesRequete
{
public:
    // The box parameter codes, shared with the tree and the box views.
    enum Code : int {
        kTailleRelative = 0,
        kTypeFond = 1,
        kCouleurFond = 2,
        kCouleurGradientUn = 3,
        kCouleurGradientDeux = 4,
        kAngleGradient = 5,
        kIntervertirGradient = 6,
        kModeleImageFond = 7,
        kTypeBordure = 50,
        kTypeLigneBordure = 51,
        kLargeurBordure = 52,
        kCouleurBordure = 53,
        kModeleCadreVectoriel = 54,
        kLargeurCadre = 55,
        kRotationAngle = 100,
        // Read only: the branch offset of a fan box.
        kDecalageBranche = 110,
        kOrdreNomPrenoms = 200,
        kFormatNom = 201,
        kShowPrefixe = 202,
        kShowSuffixe = 203,
        kFormatPrenom = 204,
        kShowSurnom = 205,
        kShowNumero = 206,
        kFormatIntitule = 208,
        kFormatLieu = 209,
        kShowSubdivision = 210,
        kFormatDate = 211,
        kDatesEnGregorien = 212,
        kContenu = 230,
        kTailleRelativePolice = 240,
        kCouleurPolice = 241,
        kNomPolice = 242,
        kAlignement = 243,
        kHasPhoto = 270,
        kPositionPhoto = 271,
        kTypeCadrePhoto = 272,
        kTaillePhoto = 273,
        kCouleurBordurePhoto = 274,
        kLargeurBordurePhoto = 275,
        kModeleCadrePhoto = 276,
        kTypeTrait = 300,
        kStyleTrait = 301,
        kLargeurTrait = 302,
        kCouleurTrait = 303,
    };

    // The key of the number of selected boxes among the shared values.
    static constexpr int kNombreCases = -1;
    // The photo frame kind after which every palette reads the tree again.
    static constexpr int kTypeCadrePhotoRafraichissant = 2;

    // One change of the selected boxes.
    struct Requete {
        int code = 0;
        QVariant valeur;
        // The window refreshes all its palettes and sheets after it, not
        // only the box preview.
        bool rafraichitInterface = false;
    };

    // The change of a code with a value of each kind the boxes take.
    static Requete flottant(int code, double value);
    static Requete entier(int code, qint64 value);
    static Requete booleen(int code, bool value);
    static Requete couleur(int code, const QColor &value);
    static Requete nom(int code, const QString &value);
    // The exchange of the two gradient colours: a code without a value.
    static Requete intervertirGradient();

    // True for the changes after which the window refreshes all its
    // palettes: a background image, a decorative frame, a content or a
    // photo frame model, and the photo frame kind 2.
    static bool rafraichitInterface(int code, const QVariant &value);

    // --- The format sheet ----------------------------------------------------------------
    // The state of the format sheet's controls as the commands read them: the
    // chosen index of each pop-up (-1 while it shows an empty title) and
    // each check box's state.
    struct FeuilleFormat {
        qint64 ordreNomPrenoms = -1;
        qint64 formatNoms = -1;
        qint64 formatPrenoms = -1;
        qint64 formatIntitules = -1;
        qint64 formatLieux = -1;
        qint64 formatDates = -1;
        Qt::CheckState prefixe = Qt::Unchecked;
        Qt::CheckState suffixe = Qt::Unchecked;
        Qt::CheckState surnom = Qt::Unchecked;
        Qt::CheckState numero = Qt::Unchecked;
        Qt::CheckState subdivision = Qt::Unchecked;
        Qt::CheckState gregorien = Qt::Unchecked;
    };

    // The change one format code takes from the sheet: a pop-up's index
    // (the titles and places indexes turned into the symbol type and the
    // place format they stand for, the date index plus 1), or whether a
    // check box is on (a mixed box is off). None for a code the sheet does
    // not hold (207 among them).
    static std::optional<Requete> depuisFeuilleFormat(int code, const FeuilleFormat &feuille);

    // The format codes of the sheet, in the order of its controls.
    static const QList<int> &codesFeuilleFormat();

    // The value one code holds in the sheet's state: a pop-up's index, 1
    // for a check box that is on and 0 otherwise (a mixed box is off). None
    // for a code the sheet does not hold.
    static std::optional<qint64> valeurFeuilleFormat(int code, const FeuilleFormat &feuille);
    // The codes whose state differs between the opening of the sheet and
    // now, in the order of its controls: what a validation applies.
    static QList<int> codesModifies(const FeuilleFormat &ouverture, const FeuilleFormat &courante);

    // The format of the date pop-up's index, and the index that shows a format.
    static qint64 formatDateForMenuIndex(qint64 index) { return index + 1; }
    static qint64 menuIndexForFormatDate(qint64 format) { return format - 1; }

    // --- Showing the shared values ------------------------------------------------------
    // What the window's sheets show for the values the selected boxes
    // share: a pop-up's index (none: an empty title), a check box's state
    // (none: it keeps the state it has), a model list's row (none: no row
    // selected).
    struct AffichageFeuilles {
        std::optional<qint64> ordreNomPrenoms;
        std::optional<qint64> formatNoms;
        std::optional<qint64> formatPrenoms;
        std::optional<qint64> formatIntitules;
        std::optional<qint64> formatLieux;
        std::optional<qint64> formatDates;
        std::optional<bool> prefixe;
        std::optional<bool> suffixe;
        std::optional<bool> surnom;
        std::optional<bool> numero;
        std::optional<bool> subdivision;
        std::optional<bool> gregorien;
    };
    static AffichageFeuilles affichageFeuilles(const QHash<int, QVariant> &valeursCommunes);

    // The row of a model list whose name is the shared value of the code;
    // none when the boxes differ or the name is not in the list.
    static std::optional<qsizetype> ligneModele(
        const QStringList &noms, const QHash<int, QVariant> &valeursCommunes, int code);
};
