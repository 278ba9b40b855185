#pragma once

// A small family in an open document, with a scripted new-person window and
// a stand-in grouped entry panel, for the commands that create, link and
// delete persons around the centre person.
//
//   Louis (4, m) ── father of ── Pierre (2, m) ─┐
//                                               ├─ union 10 ── Anne (1, f, root)
//                               Marie (3, f) ───┘
//   Anne ── union 20 ── Paul (5, m): children Claire (6, f) and Luc (7, m),
//   stored in the order Luc, Claire (Claire was born first).
//   Hugo (8, m) with Noé (10, m) and Léa (9, f), his children without a
//   mother (union 30), stored in the order Léa, Noé (Noé was born first).
//   Zoé (11, '?') stands alone.
// Sosa numbers: Anne 1, Pierre 2, Marie 3, Louis 4.

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNewIndiWindowFakes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <QStringList>

class KLFamilyCommandsFixture : public KLShippedFamilyFileFixture
{
protected:
    static constexpr qint64 anne = 1, pierre = 2, marie = 3, louis = 4, paul = 5, claire = 6, luc = 7,
                            hugo = 8, lea = 9, noe = 10, zoe = 11;

    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The numbering started by the opening ends before the family is
        // written, and the one of the family before the test begins.
        klEndTurn();
        doc().WaitUntilCalculSosaFinish();
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, CodePere, CodeMere, CodeUnionParents, Prenoms, "
            "MainEventNaissanceTri) VALUES "
            "(1, 1, 102, 2, 3, 10, 'Anne', 20), (2, 1, 109, 4, 0, 0, 'Pierre', 10), "
            "(3, 1, 102, 0, 0, 0, 'Marie', 10), (4, 1, 109, 0, 0, 0, 'Louis', 5), "
            "(5, 1, 109, 0, 0, 0, 'Paul', 20), (6, 1, 102, 5, 1, 20, 'Claire', 30), "
            "(7, 1, 109, 5, 1, 20, 'Luc', 40), (8, 1, 109, 0, 0, 0, 'Hugo', 20), "
            "(9, 1, 102, 8, 0, 30, 'Léa', 30), (10, 1, 109, 8, 0, 30, 'Noé', 25), "
            "(11, 1, 63, 0, 0, 0, 'Zoé', 20);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (10, 2, 3), (20, 5, 1), (30, 8, 0);"
            "INSERT INTO OrdreEnfants VALUES (7), (6), (9), (10);"
            "UPDATE Preferences SET Num1Sosa = 1, NextID = 100;"
            "INSERT INTO NumerosSosa (CodeIndi, SosaNum, CodeDeCujus) VALUES "
            "(1, 1, 1), (2, 2, 1), (3, 3, 1), (4, 4, 1);"));
        doc().subsystems().saisieParenteCtrl = std::make_unique<KLFakeSaisieParente>();
        klEndTurn();
        doc().WaitUntilCalculSosaFinish();
        doc().undoManager()->removeAllActions();
    }
    void TearDown() override
    {
        doc().WaitUntilCalculSosaFinish();
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    KLFakeSaisieParente &panel()
    {
        return static_cast<KLFakeSaisieParente &>(*doc().subsystems().saisieParenteCtrl);
    }
    void centreOn(qint64 codeID) { nav().loadPCWithCodeID(codeID, false); }
    qint64 centre() { return nav().indiCentral() ? nav().indiCentral()->codeID() : 0; }
    bool exists(qint64 codeID)
    {
        return scalar(familyConnection(),
                   QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(codeID))
            == QStringLiteral("1");
    }
    QString column(qint64 codeID, const QString &name)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT %1 FROM Individus WHERE CodeID = %2").arg(name).arg(codeID));
    }
    // The Sosa numbers of the file once the numbering has ended, as
    // "person:number" in person order.
    QString sosaNumbers()
    {
        doc().WaitUntilCalculSosaFinish();
        return scalar(familyConnection(),
            QStringLiteral("SELECT group_concat(CodeIndi || ':' || SosaNum, ' ') FROM "
                           "(SELECT CodeIndi, SosaNum FROM NumerosSosa ORDER BY CodeIndi)"));
    }
    static QString text(const char *key) { return KLStringCat::localizedStringForKey(QLatin1String(key)); }
    QString nameOf(qint64 codeID) { return KLIndividu(codeID, &doc()).strNomPrenomsDatesCourtes(true); }
    // The text of the key with the names in place of its markers, each
    // marker replaced once.
    static QString withNames(const char *key, const QStringList &names)
    {
        QString wording = text(key);
        QString result;
        for (qsizetype i = 0; i < wording.size(); ++i) {
            if (wording[i] == QLatin1Char('%') && i + 1 < wording.size() && wording[i + 1].isDigit()) {
                const int n = wording[i + 1].digitValue();
                if (n >= 1 && n <= names.size()) {
                    result += names[n - 1];
                    ++i;
                    continue;
                }
            }
            result += wording[i];
        }
        return result;
    }
};

// Records the notifications of one name while it lives.
class KLNoticeRecorder
{
public:
    explicit KLNoticeRecorder(const QString &name, std::function<void(const KLNotification &)> also = {})
        : m_token(KLNotificationCenter::defaultCenter().addObserver(
            name, nullptr, [this, also = std::move(also)](const KLNotification &n) {
                notices << n;
                if (also)
                    also(n);
            }))
    {
    }
    ~KLNoticeRecorder() { KLNotificationCenter::defaultCenter().removeObserver(m_token); }
    QList<KLNotification> notices;

private:
    KLNotificationCenter::Token m_token;
};
