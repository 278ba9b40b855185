#pragma once

// The fixture of the family book tests: the narrative card fixture's family
// file over a book model, a book written to the recording back end, a
// progress monitor that records and may cancel, and readers of the book's
// sections and entries.

#include "KLDocFicheIndiRedacFixture.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

// Records the maximum of each pass and cancels once cancelAt steps are
// done (never for 0).
class KLRecordingBookProgress : public KLProgressMonitor
{
public:
    QList<qint64> totals;
    QStringList labels;
    qint64 cancelAt = 0;

protected:
    void didBegin() override
    {
        noteTotal();
        labels << label();
    }
    void didChangeLabel() override { labels << label(); }
    void didStep() override
    {
        noteTotal();
        if (cancelAt > 0 && stepsDone() >= cancelAt)
            cancel();
    }

private:
    // A nested pass shows its maximum through its first step.
    void noteTotal()
    {
        if (totals.isEmpty() || totals.last() != totalSteps())
            totals << totalSteps();
    }
};

class KLDocLivreTest : public KLDocFicheRedacTest
{
protected:
    void SetUp() override
    {
        KLDocFicheRedacTest::SetUp();
        livre = std::make_shared<KLModeleLivre>();
        livre->setTaillePapier(QSizeF(595, 842));
        livre->setMargeLeft(1.5);
        livre->setMargeRight(1.5);
        livre->setFormatDates(6);
        livre->setTypeFiche(4);
        modele = livre;
    }
    // A book of the root person over the model, recorded.
    std::unique_ptr<KLDocLivreRedige> book(qint64 root, bool modeAsc = true)
    {
        auto b = card<KLDocLivreRedige>(root);
        b->setModeAsc(modeAsc);
        b->setProgress(&monitor);
        return b;
    }
    // A child of a union, with its parents set.
    qint64 child(const QString &prenom, qint64 sexe, qint64 unionID)
    {
        const KLUnion u(unionID, &doc());
        return newPerson(prenom, sexe, u.epouxID(), [&](KLIndividu &p) {
            p.setCodeMere(u.epouseID());
            p.setCodeUnionParents(unionID);
        });
    }
    // The sections in order: "open header footer" and "close columns space final align restart".
    QStringList sections() const
    {
        QStringList out;
        for (const QString &line : recorder->calls) {
            if (line.startsWith(u"addNewSectionTo("))
                out << QStringLiteral("open ") + line.section(u',', 1).remove(u'"').remove(u')').trimmed();
            else if (line.startsWith(u"addFinSectionTo("))
                out << QStringLiteral("close ")
                        + line.section(u',', 1, 5)
                              .section(QStringLiteral(") ->"), 0, 0)
                              .remove(u'"')
                              .trimmed();
        }
        return out;
    }
    // The number prefixes of the entries, in order ("1 - ", "II - ", "3) ").
    QStringList prefixes() const
    {
        static const QRegularExpression prefix(QStringLiteral("^([0-9]+|[IVXLCDM]+|[a-z]+)( -|\\)) $"));
        QStringList out;
        for (const QString &text : runTexts(*recorder))
            if (prefix.match(text).hasMatch())
                out << text.trimmed();
        return out;
    }

    std::shared_ptr<KLModeleLivre> livre;
    KLRecordingBookProgress monitor;
};
