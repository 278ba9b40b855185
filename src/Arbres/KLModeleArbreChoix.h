#pragma once

#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/KLObjetArbreTableModeleParams.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class KLIndividu;
class KLUserDefaults;
class MyDocument;

// What the new-tree chooser decides without drawing: the list of tree
// types, the theme models of each kind (with their options records, made on
// first use and filled with the kind's last-used options), the declinations
// of the theme shown, the arrow keys of the type list, the generation
// fields, the check that the centre person may be the root of the tree, the
// theme loaded on validation and the options stored when the chooser ends.
//
// A model item is a map with "image" (the theme's preview), "name" (the
// text under the cover flow), "typeArbre" (the kind) and "codeName" (the
// theme name).
class KLModeleArbreChoix
{
public:
    // Tree kinds the chooser creates.
    enum Type {
        kAscendanceComplet = 0,
        kAscendanceTravail = 2,
        kMixteGroupe = 6,
        kAscendanceEventail = 8,
        kAscendanceIllustre = 15,
        kDescendanceGroupe = 17,
    };

    // Where the last-used options of each kind come from and go to.
    struct Stockage {
        std::function<void(KLArbreInfo &)> load;
        std::function<void(const KLArbreInfo &)> save;
    };

    static const QString kDefaultsTypeArbre; // "KLModeleArbreWindowTypeArbre"

    // The document may be null (no centre person to check). The user
    // defaults default to the standard ones.
    KLModeleArbreChoix(MyDocument *document, Stockage stockage, KLUserDefaults *defaults = nullptr);
    ~KLModeleArbreChoix();
    KLModeleArbreChoix(const KLModeleArbreChoix &) = delete;
    KLModeleArbreChoix &operator=(const KLModeleArbreChoix &) = delete;

    MyDocument *mainDocument() const { return m_document; }
    // Dropped when the chooser closes.
    void invalidate() { m_document = nullptr; }
    const KLArbreInfo &infosArbre() const { return m_infosArbre; }

    // --- The list of tree types ----------------------------------------------
    static constexpr int kNombreLignes = 9;
    const QList<std::shared_ptr<KLObjetArbreTableModeleParams>> &arrayListeArbres() const
    {
        return m_listeArbres;
    }
    static bool isLigneCategorie(int row) { return row == 0 || row == 5 || row == 7; }
    static bool peutSelectionnerLigne(int row)
    {
        return row >= 0 && row < kNombreLignes && !isLigneCategorie(row);
    }
    static int hauteurLigne(int row) { return isLigneCategorie(row) ? 24 : 50; }
    // The row remembered in the user defaults, and its storing.
    int ligneTypeMemorisee() const;
    void setLigneTypeMemorisee(int row);

    // What an arrow key does to the type list whose selected row is given:
    // nothing, select a row, or leave the key to the list.
    struct Fleche {
        enum Action { Rien, Selectionner, Laisser } action = Laisser;
        int ligne = -1;
    };
    static Fleche flecheListeTypes(int selectedRow, bool haut);

    // --- Theme models --------------------------------------------------------
    // The models of a kind (a fresh list each time); the first call lists the
    // kind's themes and makes its options record.
    QList<QVariantMap> modelesDuType(int type);
    // The four ascendancy kinds together (complete, working, illustrated,
    // fan), built once.
    QList<QVariantMap> arrayAscendances();
    // The models a row of the type list shows; makes that kind's record the
    // current one (the complete ascendancy record for rows without models).
    QList<QVariantMap> modelesForIndex(int row);

    // The options record of a kind; null until its themes were listed.
    KLArbreInfo *infos(int type);
    // The record of the kind whose model is shown; null before any.
    KLArbreInfo *currentInfos() { return m_currentType >= 0 ? infos(m_currentType) : nullptr; }
    int currentType() const { return m_currentType; }
    // The model item shown in the large preview, none since the last load.
    const std::optional<QVariantMap> &dicCurrentTheme() const { return m_dicCurrentTheme; }
    void clearCurrentTheme() { m_dicCurrentTheme.reset(); }
    bool premierLancement() const { return m_premierLancement; }

    // --- The large preview ---------------------------------------------------
    struct Apercu {
        QVariantMap modele;
        int typeArbre = 0;
        // The tab of the kind's options.
        int onglet = 0;
        // Kinds with declinations: the row of the kind's table to select,
        // the remembered one or else the first (-1: the theme has none).
        bool declinaisons = false;
        int ligneDeclinaison = -1;
        // The first preview: the cover-flow selection to restore.
        std::optional<qint64> selectionARestaurer;
    };
    // The preview of the model at a cover-flow index for the selected row of
    // the type list; none when the index is outside the row's models.
    std::optional<Apercu> afficheModele(int row, int index);

    static int ongletDuType(int type);
    static bool hasDeclinaisons(int type) { return type == 2 || type == 15 || type == 8; }
    // The user-defaults key of a kind's remembered declination row (none for
    // kinds without declinations).
    static QString cleDeclinaison(int type);

    // --- Declinations --------------------------------------------------------
    // The declinations of the shown theme of a kind (2, 15, 8).
    QStringList declinaisons(int type) const;
    static int generationsDeclinaison(const QString &name);
    // A row of a kind's declination table was selected.
    void declinaisonSelectionnee(int type, int row);

    // --- Generation fields ---------------------------------------------------
    void generationSaisie(qint64 value, bool champMixteDescendance);

    // --- Validation ----------------------------------------------------------
    // The alert refusing a tree on that centre person with those options;
    // none when the tree may be made.
    static std::optional<KLAlertRequest> refusCreation(const KLIndividu *centre, const KLArbreInfo &infos);
    std::optional<KLAlertRequest> checkCanCreateArbre();
    // Loads the shown theme into the current record; for kinds with
    // declinations, the declination at the given row of its table (none
    // selected: no theme). A theme file that does not read is not loaded:
    // its error (FileOpenFailed) comes back and the record keeps its theme.
    KLResult<void> loadOneTheme(int ligneDeclinaison);
    // Stores the options of every kind made so far.
    void savePreferences();

    enum class Validation { SansModele, Refusee, Acceptee };
    // The validation: nothing without a shown model, the alert when the
    // check refuses or the theme's file does not read (nothing is stored
    // then), else the theme loaded and every kind's options stored.
    Validation valider(int ligneDeclinaison, KLAlertRequest *refus);

    // The texts of the table cells.
    static QString texteDeclinaison(const QString &name);
    static QString texteTableInconnue();

private:
    QList<QVariantMap> modelesParams(const QStringList &noms, int type) const;
    KLUserDefaults &defaults() const;

    MyDocument *m_document = nullptr;
    Stockage m_stockage;
    KLUserDefaults *m_defaults = nullptr;
    KLArbreInfo m_infosArbre;
    QList<std::shared_ptr<KLObjetArbreTableModeleParams>> m_listeArbres;
    std::map<int, QStringList> m_themes;
    std::map<int, KLArbreInfo> m_infos;
    std::optional<QList<QVariantMap>> m_ascendances;
    std::map<int, QStringList> m_declinaisons;
    int m_currentType = -1;
    std::optional<QVariantMap> m_dicCurrentTheme;
    bool m_premierLancement = true;
};
