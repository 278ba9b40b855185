#pragma once

// Small families for the consistency rules: persons with their main birth
// and death events, parents, and other events, written to a real family
// file.

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"

#include <QDate>
#include <QLocale>

#include <functional>

#include <gtest/gtest.h>

// One family of a table of cases: built first, then the findings of its
// checked person compared with the expected ones, which may name its
// persons.
struct KLCoherenceCase {
    const char *name;
    std::function<qint64()> build;
    std::function<QStringList()> expected;
};

class KLCoherenceFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    void TearDown() override
    {
        for (const QString &key : std::as_const(m_changedSettings))
            KLUserDefaults::standardUserDefaults().removeObjectForKey(key);
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }

    // A day as a GEDCOM date.
    static QString ged(const QDate &day)
    {
        return QLocale::c().toString(day, QStringLiteral("d MMM yyyy")).toUpper();
    }
    static QString ged(int year, int month, int day) { return ged(QDate(year, month, day)); }

    // A new person with a birth and a death when given (empty: none).
    qint64 person(qint64 sexe, const QString &naissance = {}, const QString &deces = {},
        const QString &prenoms = QStringLiteral("Anne"))
    {
        const qint64 id = klNewPerson(doc(), prenoms, sexe);
        if (!naissance.isEmpty())
            event(id, KLEvenement::kNaissance, naissance);
        if (!deces.isEmpty())
            event(id, KLEvenement::kDeces, deces);
        return id;
    }
    qint64 event(qint64 owner, qint64 type, const QString &date)
    {
        const qint64 id = KLRequete(&doc()).nextID();
        EXPECT_TRUE(klInsertEvent(doc(), id, owner, type, date));
        return id;
    }
    void setParents(qint64 child, qint64 pere, qint64 mere)
    {
        EXPECT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ? WHERE CodeID = ?"),
            { QVariant::fromValue(pere), QVariant::fromValue(mere), QVariant::fromValue(child) }));
    }
    // A union of the two; 0 for an unknown partner.
    qint64 unionOf(qint64 epoux, qint64 epouse)
    {
        const qint64 id = KLRequete(&doc()).nextID();
        EXPECT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (?, ?, ?)"),
            { QVariant::fromValue(id), QVariant::fromValue(epoux), QVariant::fromValue(epouse) }));
        return id;
    }
    // A civil marriage of the union, which becomes its main event, with its
    // sort value on the union so that dated unions come in date order.
    qint64 marriage(qint64 union_, const QString &date)
    {
        const qint64 id = event(union_, KLEvenement::kMariageCivil, date);
        EXPECT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Unions SET MainEventMariageTri = ? WHERE CodeID = ?"),
            { date.isEmpty() ? 0.0 : KLDate::sdnFromGedcom(date, QString()), QVariant::fromValue(union_) }));
        return id;
    }
    // A link of the type from the origin (an event for a role) to the
    // holder; a witness unless told.
    qint64 role(qint64 evenement, qint64 holder, qint64 type = KLLienIndividu::kTemoin)
    {
        const qint64 id = KLRequete(&doc()).nextID();
        EXPECT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral(
                "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                "VALUES (?, ?, ?, ?)"),
            { QVariant::fromValue(id), QVariant::fromValue(evenement), QVariant::fromValue(holder),
                QVariant::fromValue(type) }));
        return id;
    }
    void setSetting(const char *key, qint64 value)
    {
        m_changedSettings << QString::fromLatin1(key);
        KLUserDefaults::standardUserDefaults().setInteger(value, QString::fromLatin1(key));
    }

    // The findings of a full check with every problem asked for.
    QStringList findings(qint64 codeID)
    {
        KLControleurCoherence checker(codeID, &doc(), true);
        checker.isIndividuPrincipalCoherent();
        const QStringList found = checker.listeIncoherence();
        checker.free();
        return found;
    }
    QString nameOf(qint64 codeID) { return KLIndividu(codeID, &doc()).strNomPrenomsDatesCourtes(true); }
    static QString typeName(qint64 type) { return KLEvenement::strTypeEvenement(type, true); }

private:
    QStringList m_changedSettings;
};
