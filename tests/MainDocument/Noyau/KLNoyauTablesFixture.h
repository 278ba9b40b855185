#pragma once

// A centre person with three unions and person links, for the tables of the
// family core.

#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QMimeData>

#include <memory>

class KLNoyauTablesFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // 10 (a man) married 5, 6 and 7 (unions 21, 22, 23, in that order);
        // 3 is another man, 8 a person of unknown sex, 9 a woman with no
        // union. Links of 10: a friend 5 (30, from 10), a godfather 3 who
        // is the origin (31, type "other" with a title), 9 as "other"
        // without a title (32, from 10), an ancestor 8 (33, from 10).
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES "
            "(10, 1, 'Jean', 109), (5, 1, 'Anne', 102), (6, 1, 'Berthe', 102), (7, 1, 'Claire', 102), "
            "(3, 1, 'Paul', 109), (8, 1, 'Dominique', 63), (9, 1, 'Eve', 102);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
            "(21, 10, 5, 1), (22, 10, 6, 2), (23, 10, 7, 1);"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre, "
            "Commentaire) VALUES "
            "(30, 10, 5, 2, '', 'depuis l''école'), (31, 3, 10, 15, 'Parrain', ''), "
            "(32, 10, 9, 15, '', ''), (33, 10, 8, 1, '', '');"));
        KLUnion first(21, &doc());
        ASSERT_TRUE(
            first.note().setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Mariés à Lyon"))).ok());
        nav().loadPCWithCodeID(10, false);
        ASSERT_EQ(nav().unions().size(), 3);
    }

    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    // The centre person read again at once, the selection kept.
    void reload() { nav().loadPCWithCodeID(nav().indiCentralID(), true); }
    QList<qint64> unionIDs()
    {
        QList<qint64> result;
        for (const KLCoupleUnionConjoint &row : nav().unions())
            result << row.couple().codeID();
        return result;
    }
    // A person dragged from a palette under the type, with a path.
    static std::unique_ptr<QMimeData> dragged(
        const QString &codeID, const QString &path, const char *type = KLIndividuDrag::kTypePaletteIndis)
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(QLatin1String(type), KLIndividuDrag::encode(codeID, path));
        return data;
    }
    std::unique_ptr<QMimeData> dragged(qint64 codeID, const char *type = KLIndividuDrag::kTypePaletteIndis)
    {
        return dragged(QString::number(codeID), doc().packagePath(), type);
    }
};
