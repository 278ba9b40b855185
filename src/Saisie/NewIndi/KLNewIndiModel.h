#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class KLConnexionRecherche;
class KLRequeteIndividus;
class MyDocument;

// What the quick-entry window of a person in a role decides without
// drawing: the role's title, pre-fills and sex lock, the candidates filter,
// which of Create, Choose and OK are enabled, and the flow of Create, Choose,
// OK and Cancel. The window copies what the person panel reports into the
// filters and shows what the model answers.
//
// Roles: 0 a person without link, 2 father, 5 mother, 6 to 9 the
// grandparents, 10 spouse, 11 child, 12 spouse of the selected child, 13 a
// person to link with the reference, 14 and 15 father and mother of a child
// of the dynamic tree.
class KLNewIndiModel
{
public:
    // The owner of the media attached to the person being typed until it
    // is created (deleted on Cancel and at opening).
    static constexpr qint64 kProprietaireTemporaire = -1;

    // What the window does after Create or Choose.
    enum class Next { Nothing, ExpandUnion, Validate };

    // The answer handed to the document.
    struct Result {
        qint64 indiID = 0;
        qint64 unionID = 0;
        bool creation = false;
    };
    // Creates the typed person (when newIndiExists is false) and, for the
    // spouse roles, the union; the identifiers made, or the failure.
    using Creator = std::function<KLResult<Result>(const KLNewIndiModel &model)>;

    // reference: the person the role is taken from (null when none).
    // selectedUnion: for role 11, the husband and wife of the centre
    // person's selected union (both 0 without one).
    KLNewIndiModel(MyDocument *document, int type, const KLIndividu *reference, qint64 unionEpouxID = 0,
        qint64 unionEpouseID = 0);

    MyDocument *document() const;
    int typeIndi() const { return m_type; }
    const std::optional<KLIndividu> &mainIndi() const { return m_mainIndi; }

    // --- Roles --------------------------------------------------------------------------
    static bool isSpouseRole(int type) { return type == 10 || type == 12; }
    static bool isUnionZoneRole(int type) { return type == 10 || type == 12 || type == 13; }
    static bool isFatherRole(int type) { return type == 2 || type == 6 || type == 8 || type == 14; }
    static bool isMotherRole(int type) { return type == 5 || type == 7 || type == 9 || type == 15; }
    bool isSpouseRole() const { return isSpouseRole(m_type); }
    bool isUnionZoneRole() const { return isUnionZoneRole(m_type); }
    bool hasUnionPanel() const { return isSpouseRole(); }

    // The window title of the role ("%1" and "%2" filled in one pass); a
    // null text for a role that keeps the layout's own title.
    QString title() const;
    static QString fillTitle(const QString &format, const QString &first, const QString &second);
    // The surname the panel and the filter start with.
    QString prefilledNom() const;
    // The sex the role locks ('m' or 'f'), or 0 when the sex is free.
    qint64 lockedSexe() const;
    // The sex filter the role starts with ('?' for role 0, the locked sex,
    // else 0).
    qint64 initialFiltreSexe() const;
    bool disablesSansPosterite() const { return isMotherRole(m_type) || isFatherRole(m_type); }
    bool disablesSansAlliance() const { return isSpouseRole(); }

    // --- Filters and candidates ---------------------------------------------------------
    void setFiltreNom(const QString &text) { m_filtreNom = text.trimmed(); }
    void setFiltrePrenoms(const QString &text) { m_filtrePrenoms = text; }
    void setFiltreSexe(qint64 sexe) { m_filtreSexe = sexe; }
    const QString &filtreNom() const { return m_filtreNom; }
    const QString &filtrePrenoms() const { return m_filtrePrenoms; }
    qint64 filtreSexe() const { return m_filtreSexe; }

    // Runs the candidates query with the filters; the first is selected.
    void loadListeIndis();
    // The filters as they stand, for a load on a worker.
    struct Filtres {
        QString nom;
        QString prenoms;
        qint64 sexe = 0;
    };
    Filtres filtres() const { return { m_filtreNom, m_filtrePrenoms, m_filtreSexe }; }
    // The candidates of the filters through the query given (a worker's own
    // connection), in their order; the first count of them, every one for 0.
    static QList<qint64> candidats(KLRequeteIndividus &requete, const Filtres &filtres, int count = 0);
    // The candidates a load found. The first is selected, or with
    // keepSelection the one selected so far while it is still listed.
    void setCandidats(const QList<qint64> &codeIDs, bool keepSelection = false);
    // Whether a load hands the first page over before the rest: only
    // without a surname or first names typed, when the candidates are most
    // of the file and the database finds the first of them by walking its
    // sort order. A typed name selects fewer persons, which it finds faster
    // all at once than by that walk, which reads the whole order when fewer
    // than a page match.
    static bool premierePageAPart(const Filtres &filtres);
    // Whether a load first looks for the candidates here, on the window's
    // thread, for a short time (candidatsDansLeTemps), before it hands the
    // search to the worker: with a surname or first names of two letters or
    // more. Such a name selects few persons, found within a frame or two,
    // and shown at once instead of after a trip to the worker.
    static bool essaiSurPlace(const Filtres &filtres);
    // The candidates of the filters through the document's connection when
    // they come within the time given; nothing when the time ran out (the
    // search was stopped: the worker is to do it) or there is no document.
    std::optional<QList<qint64>> candidatsDansLeTemps(qint64 milliseconds) const;
    // A load on the document's worker, through the window's read-only
    // connection to the working copy at path (kept open between loads, or
    // one of the load's own while another load holds it): the first page
    // (complete false) when premierePageAPart says so, then every candidate
    // (complete true), unless the page holds them all or stale tells
    // meanwhile that a later load replaced this one. A file that does not
    // open gives no candidate.
    static void candidatsSurWorker(KLConnexionRecherche &connexion, const QString &path, int busyRetryTimeout,
        const Filtres &filtres, int premierePage, const std::function<bool()> &stale,
        const std::function<void(const QList<qint64> &codeIDs, bool complete)> &deliver);
    const QList<qint64> &arrayCodesIndi() const { return m_codesIndi; }
    qint64 idSelectedIndi() const { return m_idSelectedIndi; }
    void setSelectedRow(int row);
    int selectedRow() const;

    // --- Enabling -----------------------------------------------------------------------
    bool canCreate() const { return !m_filtreNom.isEmpty(); }
    bool canChoose() const { return m_idSelectedIndi > 0; }
    // OK: only while the union zone is open, with a person to take.
    bool canValidate() const;

    // --- Create, Choose, OK and Cancel --------------------------------------------------
    // Whether every date text (date part and comment) is a date or holds
    // only a comment.
    static bool datesValides(const QStringList &dates);
    // Create: dates are the texts of the birth, death and (spouse roles)
    // union date fields; nothing happens when one does not parse.
    Next clickCreate(const QStringList &dates);
    // Choose: needs a selected candidate; for the spouse roles the document
    // is asked whether these two may have another union (it shows the
    // alert when not).
    Next clickChoose();
    bool bottomExpanded() const { return m_bottomExpanded; }
    void setBottomExpanded() { m_bottomExpanded = true; }
    bool newIndiExists() const { return m_newIndiExists; }
    qint64 newIndiId() const { return m_newIndiId; }
    bool didValidate() const { return m_didValidate; }

    // OK: once only. Runs the creator (the caller holds the undo group
    // open); nullopt when validation had already started.
    std::optional<KLResult<Result>> validate(const Creator &creator);
    // Cancel, and opening: the media links of the temporary owner go.
    void dropTemporaryMedia();

    // --- Captions -----------------------------------------------------------------------
    // The couple "reference & partner"; typedPartner is the person panel's
    // label of the typed person.
    QString strConjointsNomPrenomsDatesCourtes(const QString &typedPartner) const;
    // The union captions: the text of "KLLOC_INFOS_UNION" with the partner,
    // or "KLLOC_INFOS_UNION_NO_CONJOINT" when the typed surname is blank (a
    // null text: the caption is left as it is).
    QString labelInfosUnion(const QString &typedPartner, const QString &typedNom) const;
    QString labelInfosUnionNoConjoint() const;

private:
    QString partnerLabel(const QString &typedPartner, qint64 partnerID) const;

    QPointer<MyDocument> m_document;
    int m_type = 0;
    std::optional<KLIndividu> m_mainIndi;
    qint64 m_unionEpouxID = 0;
    qint64 m_unionEpouseID = 0;

    QString m_filtreNom;
    QString m_filtrePrenoms;
    qint64 m_filtreSexe = 0;
    QList<qint64> m_codesIndi;
    qint64 m_idSelectedIndi = 0;

    bool m_bottomExpanded = false;
    bool m_newIndiExists = false;
    qint64 m_newIndiId = 0;
    bool m_didValidate = false;
};
