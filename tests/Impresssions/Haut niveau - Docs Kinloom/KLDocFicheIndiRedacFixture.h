#pragma once

// The fixture of the narrative card tests: the card fixture's family file,
// a narrative card that records what it takes out of the document, and
// helpers for places, events and footnotes.

#include "KLDocFicheIndiCoupleFixture.h"

#include "Database/Objets DB/KLLieu.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"

// A narrative card whose removals of paragraphs and tables show in the
// recorded calls as "detach(#n)" (the recording back end has no document
// tree to take them from).
class KLDocFicheIndiRedacSonde : public KLDocFicheIndiRedac
{
public:
    using KLDocFicheIndiRedac::argsElided;
    using KLDocFicheIndiRedac::elision;
    using KLDocFicheIndiRedac::KLDocFicheIndiRedac;
    using KLDocFicheIndiRedac::strSource;
    KLDocRecorder *recorder = nullptr;
    void loadMainRecordsForTest() { loadMainRecords(); }

protected:
    void detachTarget(KLDocTarget target) override
    {
        if (target && recorder)
            recorder->calls << QStringLiteral("detach(%1)").arg(recorder->nameOf(target));
        KLDocFicheIndiRedac::detachTarget(target);
    }
};

class KLDocFicheRedacTest : public KLDocFicheTest
{
protected:
    // A narrative card of the person over the model, recorded.
    template <typename Card = KLDocFicheIndiRedacSonde>
    std::unique_ptr<Card> redac(qint64 person, int format = 0)
    {
        auto c = card<Card>(person, format);
        c->recorder = recorder;
        return c;
    }
    qint64 newLieu(const QString &ville)
    {
        KLLieu lieu(&doc());
        lieu.setVille(ville);
        EXPECT_TRUE(lieu.saveLieu().ok());
        return lieu.codeID();
    }
    // An event with its place, subdivision and age on the record.
    qint64 newEventAt(qint64 owner, qint64 type, const QString &date, qint64 lieu,
        const std::function<void(KLEvenement &)> &edit = {})
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        e.setCodeLieu(lieu);
        if (edit)
            edit(e);
        EXPECT_TRUE(e.saveEvenement().ok());
        return e.codeID();
    }
    // The footnotes recorded: their texts and whether each was first.
    QStringList footnotes() const
    {
        static const QRegularExpression note(
            QStringLiteral("^addFootnote\\(\"((?:[^\"\\\\]|\\\\.)*)\", #\\d+, (true|false)\\)"));
        QStringList out;
        for (const QString &line : recorder->callsOf(QStringLiteral("addFootnote"))) {
            const auto m = note.match(line);
            out << (m.captured(2) == u"true" ? QStringLiteral("1 ") : QStringLiteral("+ "))
                    + unquoted(m.captured(1));
        }
        return out;
    }
};
