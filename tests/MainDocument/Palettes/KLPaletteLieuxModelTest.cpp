// The rows of the places palette: texts and markers by identifier, and the
// drag of a place.
#include "MainDocument/Palettes/KLPaletteLieuxModel.h"

#include "KLPaletteLieuxFixture.h"

#include "Outils/Controls/KLIndividuDrag.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>

#include <memory>

namespace
{

class KLPaletteLieuxModelTest : public KLPaletteLieuxFixture
{
};

TEST_F(KLPaletteLieuxModelTest, RowsShowThePlaceInFullAndItsMarker)
{
    KLPaletteLieuxModel model(&doc());
    model.setArrayCodesLieux({ lutece, brest });
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("icone"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("description"));
    const KLLieu brestLieu(brest, &doc());
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), brestLieu.strLieuComplet());
    EXPECT_FALSE(model.data(model.index(1, 1)).toString().isEmpty());
    // Lutèce has a note and a media: it has a marker, Brest none.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).value<QImage>().isNull());
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::DecorationRole).isValid());
    EXPECT_EQ(model.rowOfCodeID(brest), 1);
    EXPECT_EQ(model.rowOfCodeID(paris), -1);

    // Texts are kept until the list is set again.
    KLLieu renamed(brest, &doc());
    renamed.setVille(QStringLiteral("Morlaix"));
    renamed.setLocalised(true);
    ASSERT_TRUE(renamed.saveLieu().ok());
    EXPECT_FALSE(model.data(model.index(1, 1)).toString().contains(QLatin1String("Morlaix")));
    model.setArrayCodesLieux(model.arrayCodesLieux());
    EXPECT_TRUE(model.data(model.index(1, 1)).toString().contains(QLatin1String("Morlaix")));
}

TEST_F(KLPaletteLieuxModelTest, APlaceDragsAsItsIdentifierAndTheFilePath)
{
    KLPaletteLieuxModel model(&doc());
    model.setArrayCodesLieux({ paris, brest, nantes });
    EXPECT_EQ(model.mimeTypes(), QStringList { QStringLiteral("KLDragPaletteLieux") });
    // The first row of the dragged ones, whatever their order.
    std::unique_ptr<QMimeData> data(
        model.mimeData({ model.index(2, 1), model.index(1, 0), model.index(1, 1) }));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList { QStringLiteral("KLDragPaletteLieux") });
    EXPECT_EQ(data->data(QStringLiteral("KLDragPaletteLieux")),
        KLIndividuDrag::encode(QString::number(brest), doc().fileURL().toLocalFile()));
    const QJsonArray payload
        = QJsonDocument::fromJson(data->data(QStringLiteral("KLDragPaletteLieux"))).array();
    EXPECT_EQ(payload, (QJsonArray { QString::number(brest), doc().packagePath() }));
    EXPECT_EQ(model.mimeData({}), nullptr);
}

} // namespace
