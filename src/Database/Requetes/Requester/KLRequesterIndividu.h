#pragma once

#include "Database/Requetes/Requester/KLPersonExclusion.h"
#include "Database/Requetes/Requester/KLRequester.h"

#include <QDate>

#include <optional>

class KLIndividu;

// The search over the individuals of a family file (table "Individus").
//
// Filter types 0 to 69, 100 to 102, 200, 201, 203, 204 and 215 to 225;
// result and sort columns 0 to 39. Every filter becomes part of one
// statement, the filter view: conditions on the person's own row, its
// relatives, note, media and Sosa numbers join the main conditions; the
// event filters gather in one subquery on the events of the person and of
// its unions (all of them on one and the same event in AND mode), the union
// filters in one on its unions with both spouses, the person-link filters in
// one on its links to other persons.
//
// The work tables of the computed sets ("Ascendance_Requester<N>",
// "Descendance_Requester<N>", "Recherche_Array<N>", and the sets of the
// post-filters) are temporary tables of the requester's connection, dropped
// by free(). Before the filter view is built, filters 100 to 102 fill the
// first three (KLRequesterIndividuCalcules.cpp); a person of filter 100 or
// 101 who is not in the file leaves its table empty. When identifiers only
// are asked, the result then passes through the post-filters in this order:
// collaterals, spouses, witnesses and linked persons, inconsistent persons,
// children conceived before their parents' marriage.
class KLRequesterIndividu : public KLRequester
{
public:
    KLRequesterIndividu(
        MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection = {});

    const QString &mNomTableAscendance() const { return m_nomTableAscendance; }
    const QString &mNomTableDescendance() const { return m_nomTableDescendance; }
    const QString &mNomTableRechercheDansArray() const { return m_nomTableRechercheDansArray; }
    qint64 mCodeIDIndiAscendance() const { return m_codeIDIndiAscendance; }
    qint64 mCodeIDIndiDescendance() const { return m_codeIDIndiDescendance; }
    bool needToFiltreIndiIncoherent() const { return m_needToFiltreIndiIncoherent; }
    bool needToFiltreEnfantConcuHorsMariage() const { return m_needToFiltreEnfantConcuHorsMariage; }

    // The clauses on the surname, first names and profession of the row of
    // "Individus" named by the alias. The first-name clause is empty when
    // the value holds no word. An unsupported comparison leaves an error
    // (see results()).
    QString strSQLNomWithFiltre(const KLFiltre &filtre, const QString &nomTable) const;
    QString strSQLPrenomWithFiltre(const KLFiltre &filtre, const QString &nomTable);
    QString strSQLProfessionWithFiltre(const KLFiltre &filtre, const QString &nomTable) const;

    // The sort value of the day so many years before today (a negative
    // number of years: after).
    static double sortValueYearsBeforeToday(qint64 years);
    // The operator that compares a main birth date with that day for an age
    // filter: "<=" for 0 (born on that day or before: at least so old), ">"
    // for 1 (younger), "=" for 2; empty for any other comparison.
    static QString ageOperator(int comparison);

    // --- Computed sets (KLRequesterIndividuCalcules.cpp) -------------------------------
    // Settings of the last filter stage.
    qint64 nbCollateraux() const { return m_nbCollateraux; }
    bool withConjoint() const { return m_withConjoint; }
    bool withTemoins() const { return m_withTemoins; }
    bool withIndiLies() const { return m_withIndiLies; }
    qint64 ageMinimum() const { return m_ageMinimum; }
    // The post-filters, each on the identifiers of the previous one. The
    // first three answer a set, in identifier order: the collaterals of the
    // degree (each person with its descendants down that many generations,
    // the individual of the ancestry always kept), the persons with their
    // spouses, the persons with the holders of roles in their events and
    // those of their unions (witnesses) and the persons they are linked to.
    // Persons left out by isIndividuExclu() are not in them. The last two
    // keep the order: the persons whose record fails the consistency rules,
    // the children whose birth and parents' marriage dates are both exact.
    // A failed statement is the search's error and answers no identifier.
    QList<qint64> calculeCollateraux(const QList<qint64> &ids, qint64 degre);
    QList<qint64> calculeConjoint(const QList<qint64> &ids);
    QList<qint64> calculeTemoinsEtIndiLies(const QList<qint64> &ids);
    QList<qint64> filtreIndiIncoherent(const QList<qint64> &ids);
    QList<qint64> filtreEnfantConcuHorsMariage(const QList<qint64> &ids);
    bool isIndividuExclu(KLIndividu &individu) const;

protected:
    bool verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const override;
    void prepareFiltresCalcule() override;
    qint64 executeFiltresChampPropre(QList<KLFiltre> &filtres) override;
    void executeColonnesWithOnlyID(bool withOnlyID) override;
    QVariantList executeResults(const QList<KLColonneTri> &tri, bool withOnlyID) override;

private:
    struct Assembly;
    // Each writes the filter into the assembly; false when the filter's
    // type is not of its family.
    bool addIdentityFilter(Assembly &a, const KLFiltre &f);
    bool addTextFieldFilter(Assembly &a, const KLFiltre &f);
    bool addNameFilter(Assembly &a, const KLFiltre &f);
    bool addNoteMediaSosaFilter(Assembly &a, const KLFiltre &f);
    bool addAgeCountFilter(Assembly &a, const KLFiltre &f);
    bool addFamilyFilter(Assembly &a, const KLFiltre &f);
    bool addEventFilter(Assembly &a, const KLFiltre &f);
    bool addUnionFilter(Assembly &a, const KLFiltre &f);
    bool addLinkFilter(Assembly &a, const KLFiltre &f);
    // The error of a filter whose comparison or value its type does not take.
    void invalidFilter(const KLFiltre &f, const QString &what);
    // The computed tables of filters 100, 101 and 102.
    void prepareAscendance(const KLFiltre &f);
    void prepareDescendance(const KLFiltre &f);
    void prepareRechercheDansArray(const KLFiltre &f);
    void readSharedOptions(const QVariantMap &options);
    // Makes the table of filter 100 or 101 again, empty, and reads the
    // shared options; the individual when it is in the file (root set to
    // it), none otherwise (root -1) or on error.
    std::optional<qint64> beginComputedTable(const KLFiltre &f, qint64 &root, const QStringList &createTable);
    // Runs statements of the program's own on the connection, each with its
    // values; false (and the search's error) at the first failure.
    bool runStatements(const QStringList &statements);
    bool runBound(const QString &sql, const QVariantList &values = {});
    // Makes the table hold exactly these identifiers (one column CodeID).
    bool fillIdTable(const QString &table, const QList<qint64> &ids);
    QList<qint64> idsOfQuery(const QString &sql, const QVariantList &values = {});
    KLPersonExclusion exclusion() const;
    QVariantList applyPostFilters(const QVariantList &ids);

    QString m_nomTableAscendance;
    QString m_nomTableDescendance;
    QString m_nomTableRechercheDansArray;
    // The sets of the post-filters.
    QString m_nomTableSetA;
    QString m_nomTableSetB;
    QString m_nomTableSetC;
    qint64 m_codeIDIndiAscendance = 0;
    qint64 m_codeIDIndiDescendance = 0;
    qint64 m_nbCollateraux = 0;
    bool m_withConjoint = false;
    bool m_withTemoins = false;
    bool m_withIndiLies = false;
    bool m_withIndiMarques = true;
    bool m_withIndiConfidentiels = true;
    bool m_withIndiSecondaires = true;
    qint64 m_ageMinimum = 0;
    bool m_needToFiltreIndiIncoherent = false;
    bool m_needToFiltreEnfantConcuHorsMariage = false;
};
