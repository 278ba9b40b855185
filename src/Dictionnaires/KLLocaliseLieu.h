#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

class KLSharedData;

// Splits one free-text place line (a GEDCOM PLAC value) into the parts of a
// place and locates it in the gazetteer. The answer holds, for what it
// recognises, "Commune", "codePostal", "Departement", "Region", "Pays" (the
// texts as the line writes them, trimmed), "Latitude" and "Longitude"
// (doubles), the gazetteer codes "codePays", "codeRegion",
// "codeDepartement" and "codeTemp" (the postcode of the town found by name,
// "vide" when it has none), and always "subdivision": the parts left over.
//
// The parts, cut at every ",", are first matched against two short keyword
// lists (a town: "town of", "D.C."; a county: "county", "co."), then
// against the gazetteer from the last part to the first: the country, the
// region within it, the county (unless a keyword gave one) within both, the
// town (unless a keyword gave one) within the country. A part that is both a
// county and a town is taken as the county. Nothing is reported: what is
// not recognised ends in "subdivision", or in "Commune" when no part at all
// is.
//
// One object parses any number of lines on the thread that calls it,
// keeping the answer of each distinct line, so that an import which uses one
// object looks every distinct line up once (the kept answers are capped).
class KLLocaliseLieu
{
public:
    // On the process's gazetteer.
    KLLocaliseLieu();
    // On another one; null: no gazetteer, only the keywords and the rest.
    explicit KLLocaliseLieu(std::shared_ptr<KLSharedData> data);
    virtual ~KLLocaliseLieu();
    KLLocaliseLieu(const KLLocaliseLieu &) = delete;
    KLLocaliseLieu &operator=(const KLLocaliseLieu &) = delete;

    // The answers kept at most; later distinct lines are parsed every time.
    static constexpr qsizetype kMaxCachedLines = 200000;

    // The parts of the line (virtual: tests of the import put a fake in its
    // place).
    virtual QVariantMap traiteLigne(const QString &line);

    // The steps of a line, in their order, on the parts not yet recognised
    // and the answer being built. Each search walks the parts from the last
    // to the first and takes the first that the gazetteer knows.
    void cherchePays(QStringList &parts, QVariantMap &dico) const;
    void chercheRegion(QStringList &parts, QVariantMap &dico) const;
    void chercheDepartement(QStringList &parts, QVariantMap &dico) const;
    void chercheCommune(QStringList &parts, QVariantMap &dico) const;
    void traiteReste(QStringList &parts, QVariantMap &dico);
    void postTraitement(QVariantMap &dico) const;
    void localiseLeLieu(QVariantMap &dico) const;

    const QStringList &motsClesCommune() const { return m_motsClesCommune; }
    const QStringList &motsClesDepartements() const { return m_motsClesDepartements; }
    // The state of the last line parsed.
    bool communeOk() const { return m_communeOk; }
    bool departmtOk() const { return m_departmtOk; }
    const QString &subdivision() const { return m_subdivision; }
    qint64 nbreDepart() const { return m_nbreDepart; }
    const std::shared_ptr<KLSharedData> &data() const { return m_data; }

    // Lines parsed through the gazetteer (answers not taken from the kept
    // ones), and answers kept.
    qint64 lookups() const { return m_lookups; }
    qsizetype cachedLines() const { return m_answers.size(); }

private:
    QVariantMap parse(const QString &line);
    // The gazetteer's search form of a part. It is worked out again on each
    // line: that costs less than finding it among the forms of every part
    // of an import.
    QString searchForm(const QString &part) const;
    // A part of the line being parsed, its trimmed text and its search form.
    struct LinePart {
        QString part;
        QString text;
        QString form;
    };
    // The part of the line being parsed that is that very string (a copy
    // of it, sharing its characters), or that part's trimmed text; null for
    // any other string.
    const LinePart *linePart(const QString &part) const;
    const LinePart *lineText(const QString &text) const;
    // Whether the trimmed text begins or ends with the keyword, both in
    // capitals.
    static bool hasKeyword(const QString &text, const QString &upperKeyword);
    // Sets the key to the part's trimmed text when a part, walked from the
    // last, has a search form that `code` turns into a code (stored under
    // codeKey); that part leaves the list.
    template <typename Lookup>
    void findFromEnd(QStringList &parts, QVariantMap &dico, const QString &key, const QString &codeKey,
        bool skipEmpty, Lookup code) const;

    QStringList m_motsClesCommune;
    QStringList m_motsClesDepartements;
    bool m_communeOk = false;
    bool m_departmtOk = false;
    QString m_subdivision;
    std::shared_ptr<KLSharedData> m_data;
    qint64 m_nbreDepart = 0;

    QStringList m_upperMotsClesCommune;
    std::vector<LinePart> m_line;
    QHash<QString, QVariantMap> m_answers;
    qint64 m_lookups = 0;
};
