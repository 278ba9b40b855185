#pragma once

#include "Dictionnaires/KLDictionaryBrowser.h"

// The surname dictionary: entries of "Noms" searched by their key form (a
// begins-with text also matches the start of a later word: "VERNE" finds
// "de la Verne"). A surname that somebody bears is not removed. Replacing
// one gives its bearers, media and notes to the target, with the target's
// sort form, and deletes it.
class KLDicoNomsBrowser : public KLPagedDictionaryBrowser
{
    Q_OBJECT
public:
    explicit KLDicoNomsBrowser(MyDocument *document, QObject *parent = nullptr);

    QList<KLDictionaryColumn> columns() const override;
    QString searchForm(const QString &text) const override;
    qint64 codeIDWithSameForm(const QString &text) const override;
    // The bearers, by their sort form and then their first names.
    QList<qint64> utilisations(qint64 codeID) const override;
    bool removalRefusedInUse() const override { return true; }

protected:
    KLResult<void> deleteEntry(qint64 codeID) override;
    KLResult<void> replaceUses(qint64 oldID, qint64 newID) override;
    qint64 usesCount(qint64 codeID) const override;
    KLDictionaryEntry entryFromRow(const KLDictionaryPageRow &row) const override;
};

// The first-name dictionary: entries of "Prenoms" searched by their folded
// text, hyphens and full stops kept (a begins-with text matches the start of
// the whole first name only). A first name that somebody bears is not
// removed. Replacing one moves its links, media and notes to the target and
// writes the target's text in its place in the bearers' first names.
class KLDicoPrenomsBrowser : public KLPagedDictionaryBrowser
{
    Q_OBJECT
public:
    explicit KLDicoPrenomsBrowser(MyDocument *document, QObject *parent = nullptr);

    QList<KLDictionaryColumn> columns() const override;
    QString searchForm(const QString &text) const override;
    qint64 codeIDWithSameForm(const QString &text) const override;
    bool removalRefusedInUse() const override { return true; }

protected:
    KLResult<void> deleteEntry(qint64 codeID) override;
    KLResult<void> replaceUses(qint64 oldID, qint64 newID) override;
    qint64 usesCount(qint64 codeID) const override;
    KLDictionaryEntry entryFromRow(const KLDictionaryPageRow &row) const override;
};
